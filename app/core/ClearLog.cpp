#include "app/core/MainWindowModel.h"
#include "app/core/Messages.h"

void MainWindowModel::ClearLog() {
  if (messages_.Show(kClearLogQuestion, MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel) !=
      MessageAnswer::Ok)
    return;
  if (!session_.Clear()) return;
  messages_.Show(kLogCleared, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok);
  UpdateLog();
}
