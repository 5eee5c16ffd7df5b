#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"
#include "views/SelectionRange.h"

// The analysis of the shown range. Totals and counts are 64-bit.
struct StatisticsRecord {
  std::optional<DateTime> vPeriodStart, vPeriodEnd;
  std::optional<DateTime> vLongestStart, vLongestEnd;
  std::optional<std::int64_t> iLongestMinutes;
  std::optional<DateTime> vShortestStart, vShortestEnd;
  std::optional<std::int64_t> iShortestMinutes;
  std::optional<double> dAverageMinutes;
  std::int64_t iSessions = 0;
  std::int64_t iTotCRC = 0, iTotTimeOut = 0, iTotAlign = 0, iTotOverrun = 0, iTotFraming = 0,
               iTotBufOverrun = 0, iTotIncomplPack = 0;
  friend bool operator==(const StatisticsRecord&, const StatisticsRecord&) = default;
};

// Analyses range.iFirst..iLast. An empty range or an emptied log gives blank
// values and zero counts rather than those of an earlier range.
void CalcStatistics(const SessionTable& table, const SelectionRange& range, StatisticsRecord& stats);

// The texts of the statistics page, one per value label.
struct StatisticsTexts {
  std::string lblStart, lblEnd;
  std::string lblLongUp, lblLongDwn, lblLongDur;
  std::string lblShortUp, lblShortDwn, lblShortDur;
  std::string lblAverage, lblNumSes;
  std::string lblErrCRC, lblErrTimeOut, lblErrAlign, lblOverrnErr, lblFramErr, lblErrBufOverrn, lblErrIncomplPack;
  friend bool operator==(const StatisticsTexts&, const StatisticsTexts&) = default;
};
StatisticsTexts ShowStatistics(const StatisticsRecord& stats, const RegionalFormats& formats);

// Short date, one blank, long time; empty for an empty date-time.
std::string DateAndTime(const std::optional<DateTime>& t, const RegionalFormats& formats);
