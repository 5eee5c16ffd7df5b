#include "views/Statistics.h"

#include "views/NumberFormats.h"

namespace {
constexpr std::int32_t kShortestStart = 60000;
}

void CalcStatistics(const SessionTable& table, const SelectionRange& range, StatisticsRecord& stats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  if (range.iFirst < 0 || range.iLast > last || range.iLast < range.iFirst - 1) return;
  StatisticsRecord result;
  std::int32_t longest = 0, shortest = kShortestStart;
  const SessionRecord* longestRecord = nullptr;
  const SessionRecord* shortestRecord = nullptr;
  std::int64_t seconds = 0;
  for (std::int64_t i = range.iFirst; i <= range.iLast; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    if (!r.vStartTime || !r.vEndTime) continue;
    // Strictly greater and smaller: of equal lengths the earliest stays.
    if (r.lLengthSeconds > longest) {
      longest = r.lLengthSeconds;
      longestRecord = &r;
    }
    if (r.lLengthSeconds < shortest) {
      shortest = r.lLengthSeconds;
      shortestRecord = &r;
    }
    seconds += r.lLengthSeconds;
    result.iTotCRC += r.iErrCRC;
    result.iTotTimeOut += r.iErrTimeOut;
    result.iTotAlign += r.iErrAlign;
    result.iTotOverrun += r.iErrOverrun;
    result.iTotFraming += r.iErrFraming;
    result.iTotBufOverrun += r.iErrBufOverrun;
    result.iTotIncomplPack += r.iErrIncomplPack;
  }
  const std::int64_t count = range.iLast - range.iFirst + 1;
  const bool emptied = count == 1 && !table[static_cast<std::size_t>(range.iFirst)].vEndTime &&
                       !table[static_cast<std::size_t>(range.iFirst)].vStartTime;
  if (count > 0 && !emptied) {
    result.vPeriodStart = table[static_cast<std::size_t>(range.iFirst)].vStartTime;
    result.vPeriodEnd = table[static_cast<std::size_t>(range.iLast)].vEndTime;
    if (longestRecord) {
      result.vLongestStart = longestRecord->vStartTime;
      result.vLongestEnd = longestRecord->vEndTime;
      result.iLongestMinutes = longest / 60;
    }
    if (shortestRecord) {
      result.vShortestStart = shortestRecord->vStartTime;
      result.vShortestEnd = shortestRecord->vEndTime;
      result.iShortestMinutes = shortest / 60;
    }
    // The divisor counts every entry of the range, also those without an end.
    result.dAverageMinutes = static_cast<double>(seconds / 60) / static_cast<double>(count);
    result.iSessions = count;
  }
  stats = result;
}

std::string DateAndTime(const std::optional<DateTime>& t, const RegionalFormats& formats) {
  return t ? formats.ShortDate(*t) + " " + formats.LongTime(*t) : std::string();
}

StatisticsTexts ShowStatistics(const StatisticsRecord& s, const RegionalFormats& formats) {
  const auto date = [&](const std::optional<DateTime>& t) { return t ? formats.ShortDate(*t) : std::string(); };
  const auto number = [](const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : std::string(); };
  StatisticsTexts t;
  t.lblStart = date(s.vPeriodStart);
  t.lblEnd = date(s.vPeriodEnd);
  t.lblLongUp = DateAndTime(s.vLongestStart, formats);
  t.lblLongDwn = DateAndTime(s.vLongestEnd, formats);
  t.lblLongDur = number(s.iLongestMinutes);
  t.lblShortUp = DateAndTime(s.vShortestStart, formats);
  t.lblShortDwn = DateAndTime(s.vShortestEnd, formats);
  t.lblShortDur = number(s.iShortestMinutes);
  t.lblAverage = s.dAverageMinutes ? FormatFixed(*s.dAverageMinutes, 1, formats) : std::string();
  t.lblNumSes = std::to_string(s.iSessions);
  t.lblErrCRC = std::to_string(s.iTotCRC);
  t.lblErrTimeOut = std::to_string(s.iTotTimeOut);
  t.lblErrAlign = std::to_string(s.iTotAlign);
  t.lblOverrnErr = std::to_string(s.iTotOverrun);
  t.lblFramErr = std::to_string(s.iTotFraming);
  t.lblErrBufOverrn = std::to_string(s.iTotBufOverrun);
  t.lblErrIncomplPack = std::to_string(s.iTotIncomplPack);
  return t;
}
