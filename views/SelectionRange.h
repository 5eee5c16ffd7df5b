#pragma once
#include <cstdint>

// The connections the log grid shows: first..last of the table, empty when
// last = first - 1. Indexes are 64-bit so a log of many years fits.
struct SelectionRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
  bool periodShown = false;

  bool Empty() const { return last < first; }
};
