// The user's selection in the log grid: whole rows, their dates in the period
// boxes and their sums under the grid.
#include "app/core/MainWindowModel.h"
#include "views/LogGrid.h"

void MainWindowModel::GridTimeKey() { fUserSelecting = true; }

void MainWindowModel::GridTimeMouseDown(int button) {
  fUserSelecting = true;
  if (button == kRightButton) view_.PopUp(PopupMenu::Edit);
}

std::string MainWindowModel::StartDate(std::int64_t index) const {
  const auto& start = table_[static_cast<std::size_t>(index)].vStartTime;
  return start ? formats_.ShortDate(*start) : std::string();
}

void MainWindowModel::GridTimeUserSelection() {
  fUserSelecting = true;
  GridTimeSelChange();
}

void MainWindowModel::GridTimeSelChange() {
  if (fUserSelecting && refreshing_ == 0) {
    grdTime.SetSelCols(0, 5);
    // Rows that show no session (the header, the blank rows of an empty log) have
    // nothing to sum; the labels are emptied then.
    const std::size_t top = grdTime.SelStartRow(), bottom = grdTime.SelEndRow();
    SumLabels labels;
    if (top >= 1 && bottom <= shownRows_) {
      const std::int64_t a = range_.iFirst + static_cast<std::int64_t>(top) - 1;
      const std::int64_t b = range_.iFirst + static_cast<std::int64_t>(bottom) - 1;
      if (!controls_.optPartial) {
        controls_.txtFrom = StartDate(a);
        controls_.txtTo = StartDate(b);
        UpdatePartialEnabled();
        ShowControls();
      }
      if (const auto sums = SumSessions(table_, a, b, formats_))
        labels = SumLabels{sums->sDuration, sums->sTransmitted, sums->sReceived, sums->sCommCosts, sums->sServCosts};
    }
    view_.ShowSums(labels);
  }
  fUserSelecting = false;
}
