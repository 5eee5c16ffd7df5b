#include "output/PrintRange.h"

PrintRange ChoosePrintRange(const SelectionRange& range, const SessionTable& table) {
  if (range.fPeriodShown) return {range.iFirst, range.iLast};
  return {0, static_cast<std::int64_t>(table.size()) - 1};
}
