// The period controls: "View whole log", "View log from:", "End of log" and the
// two date boxes.
#include "app/core/LogPagePresenter.h"
#include "app/core/SelectionSettings.h"
#include "views/Selection.h"

void LogPagePresenter::ShowControls() { view_.ShowPeriodControls(controls_); }

void LogPagePresenter::UpdatePartialEnabled() {
  controls_.periodOptionEnabled = formats_.ParseDate(controls_.fromBox) && formats_.ParseDate(controls_.toBox);
}

void LogPagePresenter::FromTextChanged(const std::string& text) {
  controls_.fromBox = text;
  UpdatePartialEnabled();
  ShowControls();
}

void LogPagePresenter::ToTextChanged(const std::string& text) {
  controls_.toBox = text;
  UpdatePartialEnabled();
  ShowControls();
}

void LogPagePresenter::WholeLogClicked() {
  controls_.periodOption = false;
  controls_.locked = false;
  ShowControls();
  SelectWholeLog();
  view_.SetBusyCursor(true);
  host_.RefreshLog(RefreshMode::Views);
  view_.SetBusyCursor(false);
  range_.periodShown = false;
}

void LogPagePresenter::PeriodClicked() {
  controls_.periodOption = true;
  if (restoring_) return;
  if (!ValidatePeriod(controls_.fromBox, controls_.toBox, controls_.endOfLogBox, formats_)) {
    // Selecting "View whole log" raises its click.
    WholeLogClicked();
    return;
  }
  view_.SetBusyCursor(true);
  controls_.locked = true;
  ShowControls();
  host_.RefreshLog(RefreshMode::Views);
  view_.SetBusyCursor(false);
  range_.periodShown = true;
}

void LogPagePresenter::EndOfLogClicked(bool checked) {
  controls_.endOfLogBox = checked;
  if (revertingEnd_) {
    revertingEnd_ = false;
    ShowControls();
    return;
  }
  if (controls_.periodOption) {
    // While a period is shown the box cannot change: putting it back raises the
    // click once more, which the flag swallows.
    revertingEnd_ = true;
    EndOfLogClicked(!checked);
    return;
  }
  controls_.toBoxInactive = checked;
  ShowControls();
}

// The program's own change of the check box raises its click, as the user's does.
void LogPagePresenter::SetEnd(bool checked) {
  if (controls_.endOfLogBox != checked) EndOfLogClicked(checked);
}

void LogPagePresenter::RestorePeriod() {
  const SelectionSettings saved = LoadSelection(settings_, formats_);
  if (!saved.periodShownAtExit || !ValidatePeriod(saved.fromText, saved.toText, saved.toEndOfLog, formats_)) return;
  restoring_ = true;
  FromTextChanged(saved.fromText);
  ToTextChanged(saved.toText);
  SetEnd(saved.toEndOfLog);
  PeriodClicked();
  // The restored period is in force as one chosen by the click: the boxes are
  // locked and printing prints what the grid shows.
  controls_.locked = true;
  range_.periodShown = true;
  restoring_ = false;
  ShowControls();
}
