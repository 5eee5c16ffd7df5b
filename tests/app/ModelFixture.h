#pragma once
// The model of the main window on a temporary data folder, with a view, a timer and
// message boxes that record what they are asked to do.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/MainWindowPresenter.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "support/ImportFixture.h"
#include "support/RecordingPenSurface.h"
#include "support/RecordingStatus.h"
#include "support/ScriptedBoxes.h"

class RecordingView final : public MainView {
 public:
  void SetBusyCursor(bool busy) override { busy ? ++busyCalls : --busyCalls; }
  void ProcessPendingEvents() override { ++pendingEvents; }
  void ShowPeriodControls(const PeriodControls& c) override { controls = c; }
  void ShowStatistics(const StatisticsTexts& t) override {
    statistics = t;
    if (onShowStatistics) onShowStatistics();
  }
  void ShowForecast(const ForecastTexts& t) override { forecast = t; }
  void ShowUsageWarning(WarningLevel level, const std::string& text) override { warning = {level, text}; }
  void Notify(const std::string& text) override { notifications.push_back(text); }
  void ShowSums(const SumLabels& s) override {
    sums = s;
    ++sumsShown;
  }
  void ShowLoggingCommand(bool on) override { loggingCommand = on; }
  void EnableLoggingCommand(bool enabled, const std::string& reason) override {
    loggingCommandEnabled = enabled;
    loggingCommandReason = reason;
  }
  void ShowGraphScroll(std::size_t first, std::size_t lastFirst) override { graphScroll = {first, lastFirst}; }
  void ShowPage(int p) override { page = p; }
  void PopUp(PopupMenu menu) override { popups.push_back(menu); }
  void Quit() override { quit = true; }

  int busyCalls = 0;  // back to 0 when every busy pointer was reset
  int pendingEvents = 0;
  PeriodControls controls;
  StatisticsTexts statistics;
  ForecastTexts forecast;
  std::pair<WarningLevel, std::string> warning{WarningLevel::None, ""};
  std::vector<std::string> notifications;
  SumLabels sums;
  int sumsShown = 0;
  std::optional<bool> loggingCommand;
  std::optional<bool> loggingCommandEnabled;
  std::string loggingCommandReason;
  std::pair<std::size_t, std::size_t> graphScroll{0, 0};
  int page = 0;
  std::vector<PopupMenu> popups;
  bool quit = false;
  // Runs in the middle of a refresh, where the statistics are shown.
  std::function<void()> onShowStatistics;
};

class ManualTimer final : public Timer {
 public:
  void SetInterval(int ms) override { interval = ms; }
  void Start() override { running = true; }
  void Stop() override { running = false; }
  int interval = 0;
  bool running = false;
};

struct ModelFixture : ::testing::Test {
  ImportFixture files;
  MemorySettingsStore settings;
  FixedRegionalFormats formats;  // ISO dates, so the expected texts are plain
  ScriptedBoxes boxes;
  ManualTimer timer;
  FixedClock clock{*MakeDateTime(2001, 8, 15, 12, 0, 0)};
  RecordingView view;
  RecordingStatus statBar;
  RecordingPenSurface enable{1335, 480};
  PosixSystemLogFiles realLogFiles;
  SystemLogFiles* logFiles = &realLogFiles;
  std::vector<std::string> pppdLogCandidates;  // where the first start looks for pppd's log
  bool networkManagerRunning = false;          // what the bus said of NetworkManager
  // The sources a start offers; empty: the program's, through logFiles and pppdLogCandidates.
  ConnectionSourceList sources;
  std::vector<std::unique_ptr<ConnectionSourceList>> programSources;
  std::unique_ptr<MainWindowPresenter> model;

  // Loads and activates a new model, as a start of the program.
  MainWindowPresenter& Start();
  // Appends one connection to the session log: start, counters, end.
  void AddSession(int y, int mo, int d, int h, int mi, int s, int seconds, int transmitted = 1000, int received = 2000);
  // A Dial-Up Adapter key with "Logging" holding the given text.
  void Adapter(const std::string& number, const std::string& logging);
  std::string RegistryText() const;

  // The progress values the status bar showed, in order, and its texts.
  std::vector<int> Progress() const;
  std::vector<std::string> StatusTexts() const { return statBar.texts; }
  std::vector<std::string> Messages() const;
  std::vector<std::string> GridRow(std::size_t row) const;
  // The user selects grid rows top..bottom with the mouse.
  void UserSelects(std::size_t top, std::size_t bottom);
};
