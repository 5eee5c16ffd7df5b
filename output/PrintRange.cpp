/*
 * Picks the rows that printing and export work on, both ends included.
 */
#include "output/PrintRange.h"

PrintRange ChoosePrintRange(const SelectionRange& range, const SessionTable& table) {
  if (range.periodShown) return {range.first, range.last};
  // An empty table gives 0 to -1, a range without rows.
  return {0, static_cast<std::int64_t>(table.size()) - 1};
}
