#include "adapter/DialUpAdapter.h"
#include "app/core/MainWindowModel.h"
#include "app/core/Messages.h"
#include "ingest/ConnectionSource.h"

void MainWindowModel::LoggingCommand() {
  // pppd logs every connection; there is nothing to switch.
  if (LoadConnectionSource(settings_).source != ConnectionSource::WindowsDriverLog) return;
  bool on = false;
  if (!GetPPPLogging(registry_, on)) {
    messages_.Show(kAdapterNotFoundMessage, MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok);
    return;
  }
  if (!SetPPPLogging(registry_, !on)) return;
  ShowLoggingState(!on);
  messages_.Show(on ? kLoggingTurnedOff : kLoggingTurnedOn, MessageIcon::Information, MessageButtons::Ok,
                 MessageAnswer::Ok);
}
