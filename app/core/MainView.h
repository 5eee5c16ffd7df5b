#pragma once
// What the main window shows for the model of the window, and the few things it
// does on the model's behalf. The Qt window implements it; tests record it.
#include <cstddef>
#include <string>

#include "app/core/UsageWarnings.h"
#include "views/PeriodForecast.h"
#include "views/Statistics.h"

// The period controls in the frame at the top of the window.
struct PeriodControls {
  bool periodOption = false;  // "View log from:"; "View whole log" is selected otherwise
  bool periodOptionEnabled = false;
  std::string fromBox, toBox;
  bool endOfLogBox = false;
  bool locked = false;         // fromBox and toBox are read-only
  bool toBoxInactive = false;  // toBox in button-face colours, its text invisible
  friend bool operator==(const PeriodControls&, const PeriodControls&) = default;
};

// The five boxes under the log grid.
struct SumLabels {
  std::string duration, transmitted, received, commCosts, servCosts;
  friend bool operator==(const SumLabels&, const SumLabels&) = default;
};

enum class PopupMenu { Edit, Logging };

class MainView {
 public:
  virtual ~MainView() = default;
  virtual void SetBusyCursor(bool busy) = 0;
  virtual void ProcessPendingEvents() = 0;
  virtual void ShowPeriodControls(const PeriodControls& controls) = 0;
  virtual void ShowStatistics(const StatisticsTexts& texts) = 0;
  virtual void ShowForecast(const ForecastTexts& texts) = 0;
  // The warning field beside the logging indicator: empty and plain below 80 %,
  // coloured with the text at or above it.
  virtual void ShowUsageWarning(WarningLevel level, const std::string& text) = 0;
  // A desktop notification, where the desktop has a place for them.
  virtual void Notify(const std::string& text) = 0;
  virtual void ShowSums(const SumLabels& labels) = 0;
  // The caption of loggingButton and the check mark of loggingAction; loggingIndicator is drawn by the model.
  virtual void ShowLoggingCommand(bool on) = 0;
  // Greys out loggingButton and loggingAction, with a tooltip that says why, or
  // makes them usable again (empty reason).
  virtual void EnableLoggingCommand(bool enabled, const std::string& reason) = 0;
  // The scroll bar of the usage graph: shown when entries before the first shown
  // exist (lastFirst > 0), at first.
  virtual void ShowGraphScroll(std::size_t first, std::size_t lastFirst) = 0;
  // Brings page 0, 1 or 2 to the front, its tab chosen.
  virtual void ShowPage(int page) = 0;
  // Pops the menu up at the mouse.
  virtual void PopUp(PopupMenu menu) = 0;
  // Ends the program at once, without the close-box path.
  virtual void Quit() = 0;
};
