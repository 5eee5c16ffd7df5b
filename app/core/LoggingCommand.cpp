/*
 * Flips the adapter's PPP logging switch, working from the state read at the click, not from the
 * one last shown.
 */
#include "adapter/DialUpAdapter.h"
#include "app/core/MainWindowPresenter.h"
#include "app/core/Messages.h"
#include "ingest/ConnectionSourceSettings.h"

void MainWindowPresenter::LoggingCommand() {
  if (ExplainRecorder()) return;
  // A source that always logs has nothing to switch.
  if (!sources_.Find(LoadConnectionSource(settings_).key).HasLoggingSwitch()) return;
  bool on = false;
  if (!GetPPPLogging(registry_, on)) {
    messages_.Show(Tr("Messages", kAdapterNotFoundMessage), MessageIcon::Information, MessageButtons::Ok,
                   MessageAnswer::Ok);
    return;
  }
  // The variable on keeps the old state to the end: when true, "0" is written, off is shown and
  // kLoggingTurnedOff is told.
  if (!SetPPPLogging(registry_, !on)) return;
  ShowLoggingState(!on);
  messages_.Show(Tr("Messages", on ? kLoggingTurnedOff : kLoggingTurnedOn), MessageIcon::Information,
                 MessageButtons::Ok, MessageAnswer::Ok);
}
