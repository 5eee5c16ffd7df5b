// The two changes the user makes to the session log itself: clearing it, and
// marking a wrong connection, which appends one record and rewrites nothing.
#include "app/core/LogSession.h"
#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "store/EventFile.h"
#include "store/ExcludedConnections.h"

bool LogSession::Clear() {
  const std::string folder = system_.ProgramDirectory();
  {
    // Another copy may be importing into the file; it is deleted between imports.
    FileError error = FileError::None;
    const auto lock = fs_.LockFile(JoinPath(folder, kImportLockName), true, error);
    if (!lock) return false;
    if (fs_.Remove(JoinPath(folder, kSessionLogName)) != FileError::None) return false;
    fs_.SyncDirectory(folder);
  }
  rebuild_.Forget();
  return true;
}

std::optional<FileError> LogSession::MarkConnection(std::size_t row, bool exclude) {
  // The rows' starts were moved by the connect seconds of their rebuild; the record
  // names the start as stored.
  const auto key = KeyOfRow(table_, row, rebuiltWith_.additionalConnectSeconds);
  if (!key) return std::nullopt;
  const std::string folder = system_.ProgramDirectory();
  FileError error = FileError::None;
  // As an import appends: under the session log's lock, after finishing what a
  // killed import left, which could otherwise cut the record off again.
  const auto lock = LockSessionLog(fs_, folder, true, error);
  if (lock && !RecoverInterruptedImport(fs_, system_)) error = FileError::Other;
  else if (lock) error = AppendConnectionMark(fs_, JoinPath(folder, kSessionLogName), ConnectionMark(*key, exclude));
  return error;
}
