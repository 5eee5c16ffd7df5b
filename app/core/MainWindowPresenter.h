#pragma once
// The main window without its widgets: the commands, the status bar and the page in
// front, over the log session and the list of pages. The window forwards its
// events here and to the pages, and shows what MainView is told.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/core/LogPagePresenter.h"
#include "app/core/LogSession.h"
#include "app/core/MainView.h"
#include "app/core/MouseButton.h"
#include "app/core/Page.h"
#include "app/core/PageHost.h"
#include "app/core/RefreshMode.h"
#include "app/core/StatisticsPresenter.h"
#include "app/core/StatusBar.h"
#include "app/core/StatusView.h"
#include "app/core/SummaryPresenter.h"
#include "ingest/ConnectionSourceList.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/Timer.h"
#include "store/SessionRecord.h"

enum class SettingsDialog { ServiceCosts, CommunicationCosts, Options };

// No source chosen yet and the first start not done: the first start will look for one.
bool FirstStartChoicePending(SettingsStore& settings);

inline constexpr int kStatusTextMilliseconds = 8000;

struct MainWindowServices {
  FileSystem& fs;
  SystemInfo& system;
  Registry& registry;
  SettingsStore& settings;
  const RegionalFormats& formats;
  MessageBoxes& messages;
  Timer& statusTimer;  // statusTimer; StatusTimerFired is called when it fires
  const Clock& clock;
  // Where the connections may come from; the settings choose one.
  const ConnectionSourceList& sources;
};

class MainWindowPresenter final : public PageHost {
 public:
  MainWindowPresenter(const MainWindowServices& services, MainView& view);

  // Loading the window: the status bar on its view, the cost settings, the pages.
  void Load(StatusView& statusView, Surface& loggingIndicator);
  // The first activation restores the period, runs the first full refresh and shows
  // the logging state; every later activation does nothing.
  void Activate();
  bool Activated() const { return activated_; }

  void RefreshLog(RefreshMode mode) override;
  bool Refreshing() const override { return refreshing_ > 0; }
  // The reading part of a full refresh; false when a step failed (the others still ran).
  bool ReloadLog();
  void ShowStatusText(const std::string& text);
  // Clears a status text shown; while a link of the recorder is up, the timer runs on
  // and shows it growing instead (LiveTick).
  void StatusTimerFired();

  void UpdateLog();
  void ClearLog();
  // Takes the connection of logGrid's row (1 = the first under the header) out of
  // every sum, report and export, or brings it back: one record appended at the
  // session log's end under the import's lock, then a refresh. A failure is told
  // in a message box and changes nothing.
  void ExcludeConnection(std::size_t gridRow, bool exclude);
  void Exit();
  void LoggingCommand();
  // After a settings dialog has closed: takes the settings it accepted and refreshes
  // as they call for; nothing accepted changes nothing.
  void SettingsDialogClosed(SettingsDialog dialog, const std::optional<CostSettings>& accepted);

  // What Copy puts on the clipboard: the text of the page in front.
  std::string CopyText();
  void LoggingIndicatorMouseDown(MouseButton button);
  // The user chose page 0, 1 or 2 by its tab; anything else changes nothing.
  void ChoosePage(int page);

  StatusBar statusBar;

  LogPagePresenter& Log() { return log_; }
  const LogPagePresenter& Log() const { return log_; }
  SummaryPresenter& Summary() { return summary_; }
  int ActiveTab() const { return activeTab_; }
  bool InFront(const Page& page) const { return pages_[static_cast<std::size_t>(activeTab_)] == &page; }
  LogSession& Session() { return session_; }
  const SessionTable& Table() const { return session_.Table(); }
  const CostSettings& Costs() const { return session_.Costs(); }
  bool LoggingShownOn() const { return loggingOn_; }

 private:
  void Advance(int steps);
  void ShowStartLoggingState();
  void ShowLoggingState(bool on);
  // On the first start: the first source of the list found on this system.
  void ChooseSourceAtFirstStart();
  // For a source without a logging switch: the indicator tells whether it can be
  // read, and the logging command is off. False for one with a switch.
  bool ShowSourceState();
  // With the recorder's links as the source: the indicator says whether a recorder runs,
  // and the logging command tells how to start or stop it.
  void ShowRecorderState();
  // The logging command or a click on the indicator with the recorder's links as the
  // source: says how to start or stop the recorder. False for any other source.
  bool ExplainRecorder();
  // While the recorder's links are the source: the status text shows a link up, and the
  // timer ticks every second while one is, and looks for one now and then while none is.
  void StartLiveTicks();
  // One tick: the open rows grow by the window's clock; every few seconds the cursor is
  // read again, and a link come up or gone down is shown by a full refresh.
  void LiveTick();
  void ShowLiveStatus();

  FileSystem& fs_;
  SystemInfo& system_;
  Registry& registry_;
  SettingsStore& settings_;
  const RegionalFormats& formats_;
  MessageBoxes& messages_;
  Timer& statusTimer_;
  const Clock& clock_;
  MainView& view_;
  Surface* loggingIndicator_ = nullptr;
  const ConnectionSourceList& sources_;
  bool deniedShown_ = false;
  std::vector<std::string> partsTold_;  // the parts the last message box named
  std::string importNotice_;            // the last import's word for the status bar
  std::string sourceChosenText_;        // said in the status bar once the first refresh is over

  LogSession session_;
  LogPagePresenter log_;
  StatisticsPresenter statistics_;
  SummaryPresenter summary_;
  // The pages in the order of their tabs: the one place that knows them.
  std::array<Page*, 3> pages_;
  int activeTab_ = 0;
  bool loggingOn_ = false;
  bool activated_ = false;
  int refreshing_ = 0;            // RefreshLog is running
  bool statusTextShown_ = false;  // a text of ShowStatusText waits for the timer
  bool liveTicking_ = false;      // the timer ticks for an open link
  DateTime linksRead_{};          // when the recorder's cursor was last read
  int tickInterval_ = 0;          // the timer's interval as last set
  bool inLiveTick_ = false;
  std::optional<bool> recorderShown_;  // what the indicator last said of the recorder
  DateTime textUntil_{};               // a status text shown while the timer ticks for a link stays until then
};
