#include "views/Selection.h"

bool IsSameDay(DateTime a, DateTime b) {
  const CivilTime x = ToCivil(a), y = ToCivil(b);
  return x.day == y.day && x.month == y.month && x.year == y.year;
}

void SelectWholeLog(const SessionTable& table, SelectionRange& range, StatisticsRecord& stats) {
  range.iFirst = 0;
  range.iLast = static_cast<std::int64_t>(table.size()) - 1;
  CalcStatistics(table, range, stats);
}

void SelectPeriod(const SessionTable& table, DateTime vFrom, std::optional<DateTime> vTo, bool fToEnd,
                  SelectionRange& range, StatisticsRecord& stats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  range.iFirst = 0;
  range.iLast = last;
  for (std::int64_t i = 0; i <= last; ++i) {
    const auto& start = table[static_cast<std::size_t>(i)].vStartTime;
    if (start && (*start >= vFrom || IsSameDay(*start, vFrom))) {
      range.iFirst = i;
      break;
    }
  }
  if (!fToEnd && vTo) {
    for (std::int64_t i = last; i >= 0; --i) {
      const auto& start = table[static_cast<std::size_t>(i)].vStartTime;
      if (start && (*start < *vTo || IsSameDay(*start, *vTo))) {
        range.iLast = i;
        break;
      }
    }
  }
  CalcStatistics(table, range, stats);
}
