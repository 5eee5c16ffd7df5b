#include "app/core/MainWindowPresenter.h"

#include "adapter/DialUpAdapter.h"
#include "app/core/LoggingIndicator.h"
#include "platform/Translation.h"

MainWindowPresenter::MainWindowPresenter(const MainWindowServices& services, MainView& view)
    : fs_(services.fs),
      system_(services.system),
      registry_(services.registry),
      settings_(services.settings),
      formats_(services.formats),
      messages_(services.messages),
      statusTimer_(services.statusTimer),
      clock_(services.clock),
      view_(view),
      sources_(services.sources),
      session_(LogSessionServices{services.fs, services.system, services.settings, services.formats, services.sources}),
      log_(session_, services.settings, services.formats, view, *this),
      statistics_(session_, log_.Statistics(), services.settings, services.formats, services.messages, services.clock,
                  view),
      summary_(session_, services.formats, services.clock, view),
      pages_{&log_, &statistics_, &summary_} {}

void MainWindowPresenter::Load(StatusView& statusView, Surface& loggingIndicator) {
  statusBar.Attach(&statusView);
  loggingIndicator_ = &loggingIndicator;
  // A price that cannot be read would bill as nothing: say which one.
  if (const auto unreadable = session_.LoadCosts(); !unreadable.empty())
    messages_.Show(UnreadableSettingsMessage(unreadable), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
  log_.Load();
  summary_.Load();
  statusTimer_.Stop();
  statusTimer_.SetInterval(kStatusTextMilliseconds);
}

void MainWindowPresenter::ShowStatusText(const std::string& text) {
  statusTimer_.Stop();
  statusTimer_.SetInterval(kStatusTextMilliseconds);
  statusBar.SetText(text);
  statusTimer_.Start();
}

void MainWindowPresenter::StatusTimerFired() {
  statusBar.SetText("");
  statusTimer_.Stop();
}

void MainWindowPresenter::UpdateLog() {
  view_.SetBusyCursor(true);
  ShowStatusText(Tr("Status", "Updating Log..."));
  RefreshLog(RefreshMode::Reread);
  ShowStatusText(importNotice_.empty() ? " " : importNotice_);
  view_.SetBusyCursor(false);
}

void MainWindowPresenter::Exit() {
  log_.SavePeriod();
  view_.Quit();
}

void MainWindowPresenter::SettingsDialogClosed(SettingsDialog dialog, const std::optional<CostSettings>& accepted) {
  if (accepted) {
    session_.SetCosts(*accepted);
    view_.ProcessPendingEvents();
    if (dialog == SettingsDialog::Options) {
      UpdateLog();
      // The source may have changed: the indicator and the logging command follow it.
      if (!ShowSourceState()) {
        bool on = false;
        ShowLoggingState(GetPPPLogging(registry_, on) && on);
      }
    } else {
      view_.SetBusyCursor(true);
      RefreshLog(RefreshMode::Recost);
      view_.SetBusyCursor(false);
    }
  }
}

void MainWindowPresenter::LoggingIndicatorMouseDown(MouseButton button) {
  if (button == MouseButton::Right) view_.PopUp(PopupMenu::Logging);
}

void MainWindowPresenter::ChoosePage(int page) {
  if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return;
  activeTab_ = page;
  view_.ShowPage(page);
}

std::string MainWindowPresenter::CopyText() { return pages_[static_cast<std::size_t>(activeTab_)]->CopyText(); }
