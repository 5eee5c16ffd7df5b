#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "types/DateTime.h"
#include "types/Money.h"

// One connection, rebuilt from the events on every full refresh.
struct SessionRecord {
  std::optional<DateTime> startTime;
  std::optional<DateTime> endTime;
  std::int32_t lengthSeconds = 0;
  // Bytes; a count above 31 bits comes from a high-part event (types/ByteCount.h).
  std::int64_t transmitted = 0;
  std::int64_t received = 0;
  std::optional<Money> commCost;
  std::optional<Money> servCost;
  std::int16_t crcErrors = 0;
  std::int16_t timeoutErrors = 0;
  std::int16_t alignmentErrors = 0;
  std::int16_t overrunErrors = 0;
  std::int16_t framingErrors = 0;
  std::int16_t bufferOverrunErrors = 0;
  std::int16_t incompletePackets = 0;
  // Taken out of every sum, report and export by the user (store/ExcludedConnections.h);
  // still shown, so that it can be brought back.
  bool excluded = false;

  friend bool operator==(const SessionRecord&, const SessionRecord&) = default;
};

// Whether a row counts in sums, reports and exports: every one the user has not taken out.
inline bool IsCounted(const SessionRecord& r) { return !r.excluded; }

// Never empty: an empty log is one blank record. Indexes are std::size_t, so a
// log of many years is not cut at 32,768 connections.
using SessionTable = std::vector<SessionRecord>;

// One record and no length: what the views treat as an empty log.
bool IsEmptyTable(const SessionTable& table);
