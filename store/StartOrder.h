#pragma once
// Connections are listed in the order they began. The log holds them in the order
// they were written: with two links up, one that ends first is written first, before
// an earlier one that is still running.
#include <cstddef>
#include <optional>
#include <span>

#include "store/SessionRecord.h"
#include "types/DateTime.h"

// Whether start a comes before start b. No start (a connection begun before the log)
// comes before every start.
bool StartsBefore(const std::optional<DateTime>& a, const std::optional<DateTime>& b);

// StartsBefore on rows, for the standard algorithms.
struct ByStart {
  bool operator()(const SessionRecord& a, const SessionRecord& b) const {
    return StartsBefore(a.startTime, b.startTime);
  }
  bool operator()(const std::optional<DateTime>& a, const SessionRecord& b) const {
    return StartsBefore(a, b.startTime);
  }
};

// Puts rows in order of their start; rows of the same start keep their order. The
// first sortedRows are in order already. A part already in order costs one look at each
// of its rows and moves nothing.
void OrderByStart(std::span<SessionRecord> rows, std::size_t sortedRows = 0);
