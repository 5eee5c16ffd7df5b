#pragma once
#include <cstdint>

// The connections the log grid shows: iFirst..iLast of the table, empty when
// iLast = iFirst - 1. Indexes are 64-bit so a log of many years fits.
struct SelectionRange {
  std::int64_t iFirst = 0;
  std::int64_t iLast = 0;
  bool fPeriodShown = false;

  bool Empty() const { return iLast < iFirst; }
};
