#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"
#include "views/Grid.h"

inline constexpr std::size_t kLogGridColumns = 6;

// One of the six cells of a session's row; empty past them.
std::string LogGridCell(const SessionRecord& r, std::size_t col, const RegionalFormats& formats);

// The six cells of one session, joined with TAB.
std::string LogGridRow(const SessionRecord& r, const RegionalFormats& formats);

// Shows entries from..to, one row each under the header, an excluded one marked
// (Grid::RowMarked), then the rows of open (connections still up, Grid::RowOpen);
// an empty range and no open rows leave the header only. The grid formats the rows
// from the tables when they are shown, so the tables must outlive the grid's rows;
// a change to the table is shown by filling anew, one to an open row's values by
// Grid::SourceRowsChanged.
void FillLogGrid(Grid& grid, const SessionTable& table, std::int64_t from, std::int64_t to,
                 const RegionalFormats& formats, const SessionTable* open = nullptr);

// The header row and column layout of the log grid.
void SetUpLogGrid(Grid& grid);

struct SessionSums {
  std::string transmitted, received, duration, span, commCosts, servCosts;
  friend bool operator==(const SessionSums&, const SessionSums&) = default;
};

// Totals of the counted entries (IsCounted) of from..to, the span from the first to
// the last; nothing when the range does not lie in the table.
std::optional<SessionSums> SumSessions(const SessionTable& table, std::int64_t from, std::int64_t to,
                                       const RegionalFormats& formats);

// A cost in the currency format; empty for an empty cost.
std::string CurrencyText(const std::optional<Money>& m, const RegionalFormats& formats);
