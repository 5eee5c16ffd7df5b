#pragma once
// A batch of events a source gives, cut into its connections as the rebuild reads them.
#include <cstdint>
#include <optional>
#include <vector>

#include "types/LogEvent.h"

// A stretch of the batch: one connection from its start on, or the lead before the
// first start, which belongs to the source's last connection.
struct BatchPart {
  std::size_t begin = 0, end = 0;  // the events [begin, end)
  std::optional<DateTime> start;   // none for the lead
  std::optional<DateTime> finish;  // its end, when the batch has it
  std::int64_t transmitted = 0, received = 0;
};

std::vector<BatchPart> SplitBatch(const std::vector<LogEvent>& events);
