#pragma once
#include <cstdint>

#include "store/SessionRecord.h"
#include "views/SelectionRange.h"

struct PrintRange {
  std::int64_t first = 0, last = -1;
  friend bool operator==(const PrintRange&, const PrintRange&) = default;
};

// The period shown while one is shown, otherwise the whole table.
PrintRange ChoosePrintRange(const SelectionRange& range, const SessionTable& table);
