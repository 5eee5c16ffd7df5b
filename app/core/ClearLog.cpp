#include "app/core/MainWindowModel.h"
#include "app/core/Messages.h"
#include "ingest/ImportJournal.h"
#include "store/EventFile.h"

void MainWindowModel::ClearLog() {
  if (messages_.Show(kClearLogQuestion, MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel) !=
      MessageAnswer::Ok)
    return;
  const std::string folder = system_.ProgramDirectory();
  {
    // Another copy may be importing into the file; it is deleted between imports.
    FileError error = FileError::None;
    const auto lock = fs_.LockFile(JoinPath(folder, kImportLockName), true, error);
    if (!lock) return;
    if (fs_.Remove(JoinPath(folder, kSessionLogName)) != FileError::None) return;
    fs_.SyncDirectory(folder);
  }
  rebuild_.Forget();
  messages_.Show(kLogCleared, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok);
  UpdateLog();
}
