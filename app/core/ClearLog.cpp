/*
 * Deletes the session log once the user answers Ok, then reports it and calls UpdateLog; any other
 * answer or a failed deletion ends the command there.
 */
#include "app/core/MainWindowPresenter.h"
#include "app/core/Messages.h"

void MainWindowPresenter::ClearLog() {
  if (messages_.Show(Tr("Messages", kClearLogQuestion), MessageIcon::Question, MessageButtons::OkCancel,
                     MessageAnswer::Cancel) != MessageAnswer::Ok)
    return;
  if (!session_.Clear()) return;
  messages_.Show(Tr("Messages", kLogCleared), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok);
  UpdateLog();
}
