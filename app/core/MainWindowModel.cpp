/*
 * Carries out the main window's simpler commands and events on state kept between calls: the
 * status text with its timer, the outcome of a settings dialog and the visible tab. Load has to
 * come first, since it hands over the status bar's picture and the indicator's surface and reads
 * the cost settings. Commands that change what is shown go through RefreshLog, with a mode that
 * says how much is redone.
 */
#include "app/core/MainWindowModel.h"

#include "adapter/DialUpAdapter.h"
#include "app/core/LoggingIndicator.h"
#include "app/core/SelectionSettings.h"
#include "app/core/SumGridLayout.h"
#include "app/core/TabStrip.h"
#include "settings/CostSettingsIni.h"
#include "views/LogGrid.h"

MainWindowModel::MainWindowModel(const MainWindowServices& services, MainView& view)
    : fs_(services.fs),
      system_(services.system),
      registry_(services.registry),
      settings_(services.settings),
      formats_(services.formats),
      messages_(services.messages),
      statusTimer_(services.statusTimer),
      clock_(services.clock),
      view_(view),
      sources_(services.sources) {}

void MainWindowModel::Load(Surface& statusBarPicture, Surface& loggingIndicator) {
  statusBar.OutputObject(&statusBarPicture);
  loggingIndicator_ = &loggingIndicator;
  // A price that cannot be read would bill as nothing: say which one.
  if (const auto unreadable = LoadSettings(costs_, settings_, formats_); !unreadable.empty())
    messages_.Show(UnreadableSettingsMessage(unreadable), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
  SetUpLogGrid(logGrid);
  SetUpSumGrid(summaryGrid);
  statusTimer_.Stop();
  statusTimer_.SetInterval(kStatusTextMilliseconds);
  ShowControls();
}

void MainWindowModel::ShowStatusText(const std::string& text) {
  // Stopping first gives the new text its full interval: one shown 5 seconds after another stays
  // its own 8 seconds, instead of being wiped 3 seconds later by the earlier countdown.
  statusTimer_.Stop();
  statusTimer_.SetInterval(kStatusTextMilliseconds);
  statusBar.SetText(text);
  statusTimer_.Start();
}

void MainWindowModel::StatusTimerFired() {
  statusBar.SetText("");
  statusTimer_.Stop();
}

void MainWindowModel::UpdateLog() {
  view_.SetBusyCursor(true);
  ShowStatusText("Updating Log...");
  RefreshLog(RefreshMode::Reread);
  ShowStatusText(importNotice_.empty() ? " " : importNotice_);
  view_.SetBusyCursor(false);
}

void MainWindowModel::Exit() {
  SaveSelection(settings_,
                SelectionSettings{controls_.periodOption, controls_.fromBox, controls_.toBox, controls_.endOfLogBox});
  view_.Quit();
}

void MainWindowModel::SettingsDialogClosed(SettingsDialog dialog) {
  if (settingsSaved) {
    view_.ProcessPendingEvents();
    if (dialog == SettingsDialog::Options) {
      UpdateLog();
      // The source may have changed: the indicator and the logging command follow it.
      if (!ShowSourceState()) {
        bool on = false;
        // A failed registry read counts as off, and && makes sure that on is filled in before it
        // is read.
        ShowLoggingState(GetPPPLogging(registry_, on) && on);
      }
    } else {
      view_.SetBusyCursor(true);
      RefreshLog(RefreshMode::Recost);
      view_.SetBusyCursor(false);
    }
  }
  // Cleared here so that a dialog closed later without saving does not refresh again.
  settingsSaved = false;
}

void MainWindowModel::SummaryGridMouseDown(MouseButton button) {
  if (button == MouseButton::Right) view_.PopUp(PopupMenu::Edit);
}

void MainWindowModel::LoggingIndicatorMouseDown(MouseButton button) {
  if (button == MouseButton::Right) view_.PopUp(PopupMenu::Logging);
}

void MainWindowModel::TabMouseUp(double xPixels, double yPixels) {
  view_.ProcessPendingEvents();
  // No page means the click changes nothing; otherwise activeTab_ has to follow, because the next
  // hit test starts from it.
  const auto page = TabChoice(activeTab_, xPixels, yPixels);
  if (!page) return;
  activeTab_ = *page;
  view_.ShowPage(*page);
}
