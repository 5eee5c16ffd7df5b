#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"
#include "views/SelectionRange.h"

// The analysis of the shown range. Totals and counts are 64-bit.
struct StatisticsRecord {
  std::optional<DateTime> periodStart, periodEnd;
  std::optional<DateTime> longestStart, longestEnd;
  std::optional<std::int64_t> longestMinutes;
  std::optional<DateTime> shortestStart, shortestEnd;
  std::optional<std::int64_t> shortestMinutes;
  std::optional<double> averageMinutes;
  std::int64_t sessions = 0;
  std::int64_t crcErrors = 0, timeoutErrors = 0, alignmentErrors = 0, overrunErrors = 0, framingErrors = 0,
               bufferOverrunErrors = 0, incompletePackets = 0;
  friend bool operator==(const StatisticsRecord&, const StatisticsRecord&) = default;
};

// Analyses the counted entries (IsCounted) of range.first..last. An empty range or an emptied log gives blank
// values and zero counts rather than those of an earlier range.
void CalcStatistics(const SessionTable& table, const SelectionRange& range, StatisticsRecord& stats);

// The texts of the statistics page, one per value label.
struct StatisticsTexts {
  std::string periodStart, periodEnd;
  std::string longestStart, longestEnd, longestMinutes;
  std::string shortestStart, shortestEnd, shortestMinutes;
  std::string averageMinutes, sessions;
  std::string crcErrors, timeoutErrors, alignmentErrors, overrunErrors, framingErrors, bufferOverrunErrors,
      incompletePackets;
  friend bool operator==(const StatisticsTexts&, const StatisticsTexts&) = default;
};
StatisticsTexts ShowStatistics(const StatisticsRecord& stats, const RegionalFormats& formats);

// Short date, one blank, long time; empty for an empty date-time.
std::string DateAndTime(const std::optional<DateTime>& t, const RegionalFormats& formats);
