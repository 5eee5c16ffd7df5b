// The user's selection in the log grid: whole rows, their dates in the period
// boxes and their sums under the grid.
#include "app/core/LogPagePresenter.h"
#include "views/LogGrid.h"

void LogPagePresenter::LogGridKey() { userSelecting_ = true; }

void LogPagePresenter::LogGridMouseDown(MouseButton button) {
  userSelecting_ = true;
  if (button == MouseButton::Right) view_.PopUp(PopupMenu::Edit);
}

std::string LogPagePresenter::StartDate(std::int64_t index) const {
  const auto& start = session_.Table()[static_cast<std::size_t>(index)].startTime;
  return start ? formats_.ShortDate(*start) : std::string();
}

void LogPagePresenter::LogGridUserSelection() {
  userSelecting_ = true;
  LogGridSelectionChanged();
}

void LogPagePresenter::LogGridSelectionChanged() {
  if (userSelecting_ && !host_.Refreshing()) {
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
      if (const auto sums = SumSessions(session_.Table(), a, b, formats_))
        labels = SumLabels{sums->duration, sums->transmitted, sums->received, sums->commCosts, sums->servCosts};
    }
    view_.ShowSums(labels);
  }
  userSelecting_ = false;
}
