#include "app/core/MainWindowPresenter.h"

#include "adapter/DialUpAdapter.h"
#include "app/core/LoggingIndicator.h"
#include "app/core/OpenLinks.h"
#include "ingest/live/LiveSource.h"
#include "platform/Translation.h"

// Members are built in the order of their declaration, which matters here: the pages take
// session_, and statistics_ also takes a result of log_. log_ receives this object while it is
// still unfinished, so its constructor may keep the reference but not call through it.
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
  if (liveTicking_ && !session_.Open().empty()) {
    // The timer goes on ticking for the link up, whose time grows in the grid; the
    // text has its time before the link's comes back.
    statusBar.SetText(text);
    textUntil_ = DateTime{clock_.Now().seconds + kStatusTextMilliseconds / 1000};
    return;
  }
  statusTimer_.Stop();
  statusTimer_.SetInterval(kStatusTextMilliseconds);
  statusBar.SetText(text);
  statusTextShown_ = true;
  liveTicking_ = false;
  tickInterval_ = kStatusTextMilliseconds;
  statusTimer_.Start();
}

void MainWindowPresenter::StatusTimerFired() {
  statusTextShown_ = false;
  if (session_.LiveChosen()) {
    // A recorder started or stopped shows on the indicator at the next tick.
    if (recorderShown_ != IsRecorderRunning(fs_, system_.ProgramDirectory())) ShowSourceState();
    LiveTick();
    return;
  }
  liveTicking_ = false;
  statusBar.SetText("");
  statusTimer_.Stop();
}

void MainWindowPresenter::StartLiveTicks() {
  // A status text of its own is shown to its end first; its timer then ticks on.
  if (statusTextShown_ || !session_.LiveChosen()) return;
  if (!liveTicking_) linksRead_ = clock_.Now();
  liveTicking_ = true;
  const int interval = session_.Open().empty() ? kLiveIdleMilliseconds : kLiveTickMilliseconds;
  if (interval != tickInterval_) {
    tickInterval_ = interval;
    statusTimer_.Stop();
    statusTimer_.SetInterval(interval);
    statusTimer_.Start();
  }
  ShowLiveStatus();
}

void MainWindowPresenter::LiveTick() {
  // A warning's message box runs the events while it is up; the timer's ticks meanwhile wait.
  if (inLiveTick_) return;
  inLiveTick_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{inLiveTick_};
  if (!liveTicking_) {
    linksRead_ = DateTime{};  // back from a status text: read at once
    tickInterval_ = 0;
  }
  const DateTime now = clock_.Now();
  if (!refreshing_ && (now.seconds - linksRead_.seconds >= kLinkRereadSeconds || now < linksRead_)) {
    linksRead_ = now;
    if (session_.LinksChanged()) {
      // The stored connection and the end of its open row come in the same refresh.
      liveTicking_ = true;
      RefreshLog(RefreshMode::Reread);
      return;
    }
  }
  session_.PriceOpen(now);
  if (!session_.Open().empty()) {
    log_.RefreshOpenRows();
    statistics_.ShowBillingPeriod();
  }
  liveTicking_ = true;
  StartLiveTicks();
}

void MainWindowPresenter::ShowLiveStatus() {
  if (clock_.Now() < textUntil_) return;
  statusBar.SetText(OpenLinkStatusText(session_.Open(), session_.Costs().additionalConnectSeconds, formats_,
                                       session_.RecorderRunning()));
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
    // Taken over before the refresh, which prices from the session: Options rereads and prices the
    // new rows, the other dialogs reprice all of them.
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
  if (button == MouseButton::Left) ExplainRecorder();
}

void MainWindowPresenter::ChoosePage(int page) {
  // CopyText indexes pages_ with activeTab_ unchecked and relies on this test: 0 to 2 pass, while
  // -1 and 3 leave the page as it was.
  if (page < 0 || static_cast<std::size_t>(page) >= pages_.size()) return;
  activeTab_ = page;
  view_.ShowPage(page);
}

std::string MainWindowPresenter::CopyText() { return pages_[static_cast<std::size_t>(activeTab_)]->CopyText(); }
