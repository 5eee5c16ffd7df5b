#pragma once
// The main window without its widgets: the shared records, both grids, the status
// bar, the period controls and every command and event handler. The window
// forwards its events here and shows what MainView is told.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/MainView.h"
#include "app/core/MouseButton.h"
#include "app/core/StatusBar.h"
#include "costs/CostSettings.h"
#include "ingest/ConnectionSourceList.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/Registry.h"
#include "platform/SettingsStore.h"
#include "platform/SystemInfo.h"
#include "platform/Timer.h"
#include "store/IncrementalRebuild.h"
#include "store/SessionRecord.h"
#include "views/Grid.h"
#include "views/SelectionRange.h"
#include "views/Statistics.h"

// What a refresh redoes: read the log again, price the connections again, or only show them.
enum class RefreshMode { Reread, Recost, Views };
enum class SettingsDialog { ServiceCosts, CommunicationCosts, Options };

inline constexpr int kStatusTextMilliseconds = 8000;
// Written once the first activation is over, so that logging is switched on at
// the program's first start only.
inline constexpr const char* kStateSection = "State";
inline constexpr const char* kFirstStartKey = "bFirstStartDone";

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

class MainWindowModel {
 public:
  MainWindowModel(const MainWindowServices& services, MainView& view);

  // Loading the window: the status bar on its picture, the cost settings, both grids.
  void Load(Surface& statusBarPicture, Surface& loggingIndicator);
  // The first activation restores the period, runs the first full refresh and shows
  // the logging state; every later activation does nothing.
  void Activate();
  bool Activated() const { return activated_; }

  void RefreshLog(RefreshMode mode);
  // The reading part of a full refresh; false when a step failed (the others still ran).
  bool ReloadLog();
  void ShowStatusText(const std::string& text);
  void StatusTimerFired();

  void UpdateLog();
  void ClearLog();
  // Whether logGrid's row (1 = the first under the header) shows a connection that can
  // be excluded and is: nothing for a row that names none (blank, or begun before the log).
  std::optional<bool> LogRowExcluded(std::size_t gridRow) const;
  // Takes that connection out of every sum, report and export, or brings it back: one
  // record appended at the session log's end under the import's lock, then a refresh.
  // A failure is told in a message box and changes nothing.
  void ExcludeConnection(std::size_t gridRow, bool exclude);
  void Exit();
  void LoggingCommand();
  // After a settings dialog has closed: refreshes when it saved new settings.
  void SettingsDialogClosed(SettingsDialog dialog);

  // Clicks and text changes of the period controls; the option and check box
  // handlers are told the state the click left the control in.
  void WholeLogClicked();
  void PeriodClicked();
  void EndOfLogClicked(bool checked);
  void FromTextChanged(const std::string& text);
  void ToTextChanged(const std::string& text);

  void LogGridKey();
  void LogGridMouseDown(MouseButton button);
  // The selection of logGrid has changed (already reported to logGrid); it counts
  // as the user's only after a key or mouse event of the user.
  void LogGridSelectionChanged();
  // The user has selected in logGrid, by a key or the mouse, however many events
  // that took (a drag): the selection handler runs as the user's.
  void LogGridUserSelection();
  void SummaryGridMouseDown(MouseButton button);
  void LoggingIndicatorMouseDown(MouseButton button);
  // A mouse button released on the visible tab image, in its pixels.
  void TabMouseUp(double xPixels, double yPixels);

  // Steps that later parts of the program fill in: the conversion of an old-format
  // log at the first activation, and the monthly summary of every refresh. Empty
  // until then, and nothing runs in their place.
  std::function<void()> importOldLog;
  std::function<void()> calcMonthlyStatistics;

  Grid logGrid;
  Grid summaryGrid;
  StatusBar statusBar;
  bool settingsSaved = false;

  int ActiveTab() const { return activeTab_; }
  const SessionTable& Table() const { return table_; }
  const SelectionRange& Range() const { return range_; }
  const StatisticsRecord& Statistics() const { return stats_; }
  CostSettings& Costs() { return costs_; }
  const PeriodControls& Controls() const { return controls_; }
  bool LoggingShownOn() const { return loggingOn_; }

 private:
  void Advance(int steps);
  void FillShownRange();
  void ShowEmptyLogGrid();
  void RestorePeriod();
  void ShowStartLoggingState();
  void ShowLoggingState(bool on);
  // On the first start: the first source of the list found on this system.
  void ChooseSourceAtFirstStart();
  // For a source without a logging switch: the indicator tells whether it can be
  // read, and the logging command is off. False for one with a switch.
  bool ShowSourceState();
  void SetEnd(bool checked);
  void UpdatePartialEnabled();
  void ShowControls();
  // The statistics page's section on the billing period under way, and the
  // warnings of its budget and allowances.
  void ShowBillingPeriod();
  std::string StartDate(std::int64_t index) const;
  // The table's index of logGrid's row; nothing for a row that shows no entry.
  std::optional<std::size_t> LogRowIndex(std::size_t gridRow) const;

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
  FileError sourceError_ = FileError::None;  // of the last import
  bool deniedShown_ = false;
  std::vector<std::string> unreadableParts_;  // of the last import
  std::vector<std::string> partsTold_;        // the parts the last message box named
  std::string importNotice_;                  // the last import's word for the status bar
  std::string sourceChosenText_;              // said in the status bar once the first refresh is over

  SessionTable table_{SessionRecord{}};
  IncrementalRebuild rebuild_;
  CostSettings rebuiltWith_;  // the settings of the rows the last rebuild kept
  std::size_t newRows_ = 0;   // the first row the last rebuild made anew
  SelectionRange range_;
  StatisticsRecord stats_;
  CostSettings costs_;
  PeriodControls controls_;
  // Grid rows 1..shownRows_ show entries range_.first onwards; the blank rows of an
  // empty log show none.
  std::size_t shownRows_ = 0;
  int activeTab_ = 0;
  bool loggingOn_ = false;
  bool activated_ = false;
  bool userSelecting_ = false;
  bool restoring_ = false;
  bool revertingEnd_ = false;
  int refreshing_ = 0;  // RefreshLog is running
};
