#include "app/core/LogPagePresenter.h"

#include "app/core/SelectionSettings.h"
#include "output/ClipboardText.h"
#include "views/LogGrid.h"
#include "views/Selection.h"

LogPagePresenter::LogPagePresenter(const LogSession& session, SettingsStore& settings, const RegionalFormats& formats,
                                   MainView& view, PageHost& host)
    : session_(session), settings_(settings), formats_(formats), view_(view), host_(host) {}

void LogPagePresenter::Load() {
  SetUpLogGrid(logGrid);
  ShowControls();
}

void LogPagePresenter::Refresh() {
  if (IsEmptyTable(session_.Table()) && session_.Open().empty()) ShowEmptyLogGrid();
  else FillShownRange();
}

void LogPagePresenter::RefreshOpenRows() {
  if (session_.Open().size() != openOffered_) Refresh();
  else if (openShown_ > 0) logGrid.SourceRowsChanged(shownRows_ + 1, openShown_);
}

std::string LogPagePresenter::CopyText() { return GridSelectionText(logGrid); }

// The leading :: reaches the free function; without it the name would find this method.
void LogPagePresenter::SelectWholeLog() { ::SelectWholeLog(session_.Table(), range_, stats_); }

void LogPagePresenter::SavePeriod() {
  SaveSelection(settings_,
                SelectionSettings{controls_.periodOption, controls_.fromBox, controls_.toBox, controls_.endOfLogBox});
}

void LogPagePresenter::FillShownRange() {
  const SessionTable& table = session_.Table();
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  const auto from = controls_.periodOption ? formats_.ParseDate(controls_.fromBox) : std::nullopt;
  if (from) {
    const auto to = controls_.endOfLogBox ? std::nullopt : formats_.ParseDate(controls_.toBox);
    SelectPeriod(table, *from, to, controls_.endOfLogBox, range_, stats_);
  } else if (controls_.periodOption) {
    // A period that is no longer a date cannot be shown; the whole log is.
    SelectWholeLog();
  }
  const SessionTable& open = session_.Open();
  openOffered_ = open.size();
  if (IsEmptyTable(table)) {
    // Nothing stored yet, a link up: its rows alone.
    FillLogGrid(logGrid, table, 0, -1, formats_, &open);
    shownRows_ = 0;
    openShown_ = open.size();
    return;
  }
  const std::int64_t first = from ? range_.first : 0;
  const std::int64_t lastShown = from ? range_.last : last;
  // The links up follow the log's end where the shown range reaches it and the period
  // holds their start.
  const auto to = from && !controls_.endOfLogBox ? formats_.ParseDate(controls_.toBox) : std::nullopt;
  const bool withOpen =
      !open.empty() && lastShown == last &&
      (!to || (open.front().startTime && open.front().startTime->seconds < to->seconds + kSecondsPerDay));
  FillLogGrid(logGrid, table, first, lastShown, formats_, withOpen ? &open : nullptr);
  openShown_ = withOpen ? open.size() : 0;
  shownRows_ = logGrid.Rows() - 1 - openShown_;
}

void LogPagePresenter::ShowEmptyLogGrid() {
  // The header and 17 blank rows: nothing of an earlier log may stay in them.
  logGrid.SetEnabled(false);
  logGrid.SetRows(1);
  logGrid.SetRows(18);
  logGrid.SetEnabled(true);
  shownRows_ = 0;
  openShown_ = openOffered_ = 0;
}

std::optional<std::size_t> LogPagePresenter::TableRow(std::size_t gridRow) const {
  if (gridRow < 1 || gridRow > shownRows_) return std::nullopt;
  // With range_.first at 10, grid row 1 is entry 10 and row 3 is entry 12.
  const std::int64_t index = range_.first + static_cast<std::int64_t>(gridRow) - 1;
  // The table can change after the grid was filled, so its present size is checked too.
  if (index < 0 || static_cast<std::size_t>(index) >= session_.Table().size()) return std::nullopt;
  return static_cast<std::size_t>(index);
}

std::optional<bool> LogPagePresenter::RowExcluded(std::size_t gridRow) const {
  const auto index = TableRow(gridRow);
  const SessionTable& table = session_.Table();
  // A connection begun before the log has no start to be named by.
  if (!index || !table[*index].startTime) return std::nullopt;
  return table[*index].excluded;
}
