/*
 * Sets the range of sessions to show and recomputes its statistics. SelectPeriod starts from the
 * whole table and moves each end inwards by a scan.
 */
#include "views/Selection.h"

bool IsSameDay(DateTime a, DateTime b) {
  const CivilTime x = ToCivil(a), y = ToCivil(b);
  return x.day == y.day && x.month == y.month && x.year == y.year;
}

void SelectWholeLog(const SessionTable& table, SelectionRange& range, StatisticsRecord& stats) {
  range.first = 0;
  // An empty table gives -1, which is the empty range.
  range.last = static_cast<std::int64_t>(table.size()) - 1;
  CalcStatistics(table, range, stats);
}

void SelectPeriod(const SessionTable& table, DateTime from, std::optional<DateTime> to, bool toEnd,
                  SelectionRange& range, StatisticsRecord& stats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  range.first = 0;
  range.last = last;
  for (std::int64_t i = 0; i <= last; ++i) {
    const auto& start = table[static_cast<std::size_t>(i)].startTime;
    if (start && (*start >= from || IsSameDay(*start, from))) {
      range.first = i;
      break;
    }
  }
  if (!toEnd && to) {
    // Runs backwards to find the latest match. With sessions on the 1st and 20th, the period 5th
    // to 10th gives first = 1 and last = 0, an empty range.
    for (std::int64_t i = last; i >= 0; --i) {
      const auto& start = table[static_cast<std::size_t>(i)].startTime;
      if (start && (*start < *to || IsSameDay(*start, *to))) {
        range.last = i;
        break;
      }
    }
  }
  CalcStatistics(table, range, stats);
}
