// The user's selection in the log grid: whole rows, their dates in the period
// boxes and their sums under the grid.
#include "app/core/MainWindowModel.h"
#include "views/LogGrid.h"

void MainWindowModel::LogGridKey() { userSelecting_ = true; }

void MainWindowModel::LogGridMouseDown(MouseButton button) {
  userSelecting_ = true;
  if (button == MouseButton::Right) view_.PopUp(PopupMenu::Edit);
}

std::string MainWindowModel::StartDate(std::int64_t index) const {
  const auto& start = table_[static_cast<std::size_t>(index)].startTime;
  return start ? formats_.ShortDate(*start) : std::string();
}

void MainWindowModel::LogGridUserSelection() {
  userSelecting_ = true;
  LogGridSelectionChanged();
}

void MainWindowModel::LogGridSelectionChanged() {
  if (userSelecting_ && refreshing_ == 0) {
    logGrid.SetSelCols(0, 5);
    // Rows that show no session (the header, the blank rows of an empty log) have
    // nothing to sum; the labels are emptied then.
    const std::size_t top = logGrid.SelStartRow(), bottom = logGrid.SelEndRow();
    SumLabels labels;
    if (top >= 1 && bottom <= shownRows_) {
      const std::int64_t a = range_.first + static_cast<std::int64_t>(top) - 1;
      const std::int64_t b = range_.first + static_cast<std::int64_t>(bottom) - 1;
      if (!controls_.periodOption) {
        controls_.fromBox = StartDate(a);
        controls_.toBox = StartDate(b);
        UpdatePartialEnabled();
        ShowControls();
      }
      if (const auto sums = SumSessions(table_, a, b, formats_))
        labels = SumLabels{sums->duration, sums->transmitted, sums->received, sums->commCosts, sums->servCosts};
    }
    view_.ShowSums(labels);
  }
  userSelecting_ = false;
}
