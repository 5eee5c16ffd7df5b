/*
 * Computes the figures of a range of sessions and turns them into texts. CalcStatistics gathers
 * everything in one pass into a fresh record and stores it only at the end, so nothing of an
 * earlier range is mixed in. ShowStatistics works from that record alone and needs no table.
 */
#include "views/Statistics.h"

#include "views/NumberFormats.h"

namespace {
constexpr std::int32_t kShortestStart = 60000;
}

void CalcStatistics(const SessionTable& table, const SelectionRange& range, StatisticsRecord& stats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  // Lets the empty range through (last = first - 1), which stores a fresh record; for a range
  // outside the table stats keeps its earlier contents.
  if (range.first < 0 || range.last > last || range.last < range.first - 1) return;
  StatisticsRecord result;
  // A length has to beat these start values, so a session of 0 seconds can become the shortest but
  // not the longest.
  std::int32_t longest = 0, shortest = kShortestStart;
  const SessionRecord* longestRecord = nullptr;
  const SessionRecord* shortestRecord = nullptr;
  std::int64_t seconds = 0;
  // Only the connections the user has not taken out count, the first and last too.
  std::int64_t count = 0;
  const SessionRecord* firstCounted = nullptr;
  const SessionRecord* lastCounted = nullptr;
  for (std::int64_t i = range.first; i <= range.last; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    if (!IsCounted(r)) continue;
    ++count;
    if (!firstCounted) firstCounted = &r;
    lastCounted = &r;
    // Comes after the counting: a session without a start or an end still adds to count and can be
    // the first or last one, but gives no length and no errors.
    if (!r.startTime || !r.endTime) continue;
    // Strictly greater and smaller: of equal lengths the earliest stays.
    if (r.lengthSeconds > longest) {
      longest = r.lengthSeconds;
      longestRecord = &r;
    }
    if (r.lengthSeconds < shortest) {
      shortest = r.lengthSeconds;
      shortestRecord = &r;
    }
    seconds += r.lengthSeconds;
    result.crcErrors += r.crcErrors;
    result.timeoutErrors += r.timeoutErrors;
    result.alignmentErrors += r.alignmentErrors;
    result.overrunErrors += r.overrunErrors;
    result.framingErrors += r.framingErrors;
    result.bufferOverrunErrors += r.bufferOverrunErrors;
    result.incompletePackets += r.incompletePackets;
  }
  // A single counted entry with neither start nor end is treated like an empty range, and the
  // record keeps its defaults.
  const bool emptied = count == 1 && !firstCounted->endTime && !firstCounted->startTime;
  if (count > 0 && !emptied) {
    result.periodStart = firstCounted->startTime;
    // Taken from the last counted entry even when it has no end; the period's end is then empty,
    // although earlier sessions have one.
    result.periodEnd = lastCounted->endTime;
    if (longestRecord) {
      result.longestStart = longestRecord->startTime;
      result.longestEnd = longestRecord->endTime;
      result.longestMinutes = longest / 60;
    }
    if (shortestRecord) {
      result.shortestStart = shortestRecord->startTime;
      result.shortestEnd = shortestRecord->endTime;
      result.shortestMinutes = shortest / 60;
    }
    // The divisor counts every entry of the range, also those without an end.
    result.averageMinutes = static_cast<double>(seconds / 60) / static_cast<double>(count);
    result.sessions = count;
  }
  stats = result;
}

std::string DateAndTime(const std::optional<DateTime>& t, const RegionalFormats& formats) {
  return t ? formats.ShortDate(*t) + " " + formats.LongTime(*t) : std::string();
}

// Dates and minutes that are empty become empty texts, while the session and error counts are
// written as numbers in every case. The period shows dates only; the longest and shortest sessions
// show the time as well.
StatisticsTexts ShowStatistics(const StatisticsRecord& s, const RegionalFormats& formats) {
  const auto date = [&](const std::optional<DateTime>& t) { return t ? formats.ShortDate(*t) : std::string(); };
  const auto number = [](const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : std::string(); };
  StatisticsTexts t;
  t.periodStart = date(s.periodStart);
  t.periodEnd = date(s.periodEnd);
  t.longestStart = DateAndTime(s.longestStart, formats);
  t.longestEnd = DateAndTime(s.longestEnd, formats);
  t.longestMinutes = number(s.longestMinutes);
  t.shortestStart = DateAndTime(s.shortestStart, formats);
  t.shortestEnd = DateAndTime(s.shortestEnd, formats);
  t.shortestMinutes = number(s.shortestMinutes);
  t.averageMinutes = s.averageMinutes ? FormatFixed(*s.averageMinutes, 1, formats) : std::string();
  t.sessions = std::to_string(s.sessions);
  t.crcErrors = std::to_string(s.crcErrors);
  t.timeoutErrors = std::to_string(s.timeoutErrors);
  t.alignmentErrors = std::to_string(s.alignmentErrors);
  t.overrunErrors = std::to_string(s.overrunErrors);
  t.framingErrors = std::to_string(s.framingErrors);
  t.bufferOverrunErrors = std::to_string(s.bufferOverrunErrors);
  t.incompletePackets = std::to_string(s.incompletePackets);
  return t;
}
