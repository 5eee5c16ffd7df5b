// The first activation of the main window, and the logging state it shows.
#include "adapter/DialUpAdapter.h"
#include "app/core/LoggingIndicator.h"
#include "app/core/MainWindowPresenter.h"
#include "app/core/Messages.h"
#include "ingest/driverlog/OldLogImport.h"
#include "platform/SettingsKeys.h"
#include "platform/Translation.h"
#include "settings/SettingsFlag.h"

void MainWindowPresenter::Activate() {
  if (activated_) return;
  activated_ = true;
  view_.ProcessPendingEvents();
  log_.RestorePeriod();
  view_.SetBusyCursor(true);
  ImportOldLog(fs_, system_, messages_, statusBar);
  session_.Forget();  // the conversion replaces the session log
  ChooseSourceAtFirstStart();
  ShowStatusText(Tr("Status", "Reading Log..."));
  RefreshLog(RefreshMode::Reread);
  if (!sourceChosenText_.empty() || !importNotice_.empty())
    ShowStatusText(sourceChosenText_ + (sourceChosenText_.empty() || importNotice_.empty() ? "" : " ") + importNotice_);
  view_.SetBusyCursor(false);
  statusBar.SetValue(0);
  log_.LogGridUserSelection();
  ShowStartLoggingState();
}

void MainWindowPresenter::ShowLoggingState(bool on) {
  if (loggingIndicator_) DrawLoggingState(*loggingIndicator_, on);
  view_.ShowLoggingCommand(on);
  loggingOn_ = on;
}

void MainWindowPresenter::ShowStartLoggingState() {
  if (ShowSourceState()) {
    if (!settings_.Read(kStateSection, kFirstStartKey))
      settings_.Write(kStateSection, kFirstStartKey, FormatSettingsFlag(true));
    return;
  }
  const bool firstStart =
      !ParseSettingsFlag(settings_.ReadText(kStateSection, kFirstStartKey, ""), formats_.DecimalSeparator())
           .value_or(false);
  // The mark is stored only once logging was switched on, so that a crash or a power
  // cut between the two leaves the first start to be done again, not undone for good.
  const auto markDone = [&] {
    if (firstStart) settings_.Write(kStateSection, kFirstStartKey, FormatSettingsFlag(true));
  };
  bool on = false;
  if (GetPPPLogging(registry_, on)) {
    if (on) {
      markDone();
      ShowLoggingState(true);
      return;
    }
    if (firstStart && SetPPPLogging(registry_, true)) {
      markDone();
      ShowLoggingState(true);
      messages_.Show(Tr("Messages", kLoggingTurnedOnAtStart), MessageIcon::Information, MessageButtons::Ok,
                     MessageAnswer::Ok);
      return;
    }
  } else {
    messages_.Show(Tr("Messages", kAdapterNotFoundMessage), MessageIcon::Information, MessageButtons::Ok,
                   MessageAnswer::Ok);
  }
  markDone();
  ShowLoggingState(false);
}
