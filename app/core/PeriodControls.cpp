// The period controls: "View whole log", "View log from:", "End of log" and the
// two date boxes.
#include "app/core/MainWindowModel.h"
#include "app/core/SelectionSettings.h"
#include "views/Selection.h"

void MainWindowModel::ShowControls() { view_.ShowPeriodControls(controls_); }

void MainWindowModel::UpdatePartialEnabled() {
  controls_.optPartialEnabled = formats_.ParseDate(controls_.txtFrom) && formats_.ParseDate(controls_.txtTo);
}

void MainWindowModel::TxtFromChange(const std::string& text) {
  controls_.txtFrom = text;
  UpdatePartialEnabled();
  ShowControls();
}

void MainWindowModel::TxtToChange(const std::string& text) {
  controls_.txtTo = text;
  UpdatePartialEnabled();
  ShowControls();
}

void MainWindowModel::OptWholeClick() {
  controls_.optPartial = false;
  controls_.locked = false;
  ShowControls();
  SelectWholeLog(table_, range_, stats_);
  view_.SetBusyCursor(true);
  RefreshLog(REFRESH_VIEWS);
  view_.SetBusyCursor(false);
  range_.fPeriodShown = false;
}

void MainWindowModel::OptPartialClick() {
  controls_.optPartial = true;
  if (fRestoring) return;
  if (!ValidatePeriod(controls_.txtFrom, controls_.txtTo, controls_.chkEnd, formats_)) {
    // Selecting "View whole log" raises its click.
    OptWholeClick();
    return;
  }
  view_.SetBusyCursor(true);
  controls_.locked = true;
  ShowControls();
  RefreshLog(REFRESH_VIEWS);
  view_.SetBusyCursor(false);
  range_.fPeriodShown = true;
}

void MainWindowModel::ChkEndClick(bool checked) {
  controls_.chkEnd = checked;
  if (fRevertingEnd) {
    fRevertingEnd = false;
    ShowControls();
    return;
  }
  if (controls_.optPartial) {
    // While a period is shown the box cannot change: putting it back raises the
    // click once more, which the flag swallows.
    fRevertingEnd = true;
    ChkEndClick(!checked);
    return;
  }
  controls_.txtToInactive = checked;
  ShowControls();
}

// The program's own change of the check box raises its click, as the user's does.
void MainWindowModel::SetEnd(bool checked) {
  if (controls_.chkEnd != checked) ChkEndClick(checked);
}

void MainWindowModel::RestorePeriod() {
  const SelectionSettings saved = LoadSelection(settings_, formats_);
  if (!saved.fSelEnabled || !ValidatePeriod(saved.vSelStartDate, saved.vSelEndDate, saved.fSelToEnd, formats_))
    return;
  fRestoring = true;
  TxtFromChange(saved.vSelStartDate);
  TxtToChange(saved.vSelEndDate);
  SetEnd(saved.fSelToEnd);
  OptPartialClick();
  // The restored period is in force as one chosen by the click: the boxes are
  // locked and printing prints what the grid shows.
  controls_.locked = true;
  range_.fPeriodShown = true;
  fRestoring = false;
  ShowControls();
}
