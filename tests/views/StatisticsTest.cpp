/*
 * Checks the figures worked out over an inclusive range of table rows, and the texts they become
 * on the page. Calc fills a new record, while the tests about leftovers pass in a record that
 * already holds values, to tell the ranges that reset it from those that leave it alone.
 */
#include "views/Statistics.h"

#include <gtest/gtest.h>

#include "tests/views/ViewsFixture.h"

namespace {
StatisticsRecord Calc(const SessionTable& table, std::int64_t first, std::int64_t last) {
  StatisticsRecord stats;
  CalcStatistics(table, SelectionRange{first, last, false}, stats);
  return stats;
}
}  // namespace

TEST(CalcStatistics, EqualLengthsKeepTheEarliestAndAverageCountsMinutes) {
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 90), Session(1998, 3, 2, 10, 0, 0, 90)};
  const StatisticsRecord s = Calc(t, 0, 1);
  EXPECT_EQ(s.longestStart, t[0].startTime);
  EXPECT_EQ(s.shortestStart, t[0].startTime);
  // 90 s count as one whole minute here; the average below keeps its fraction.
  EXPECT_EQ(s.longestMinutes, 1);
  EXPECT_EQ(s.shortestMinutes, 1);
  EXPECT_DOUBLE_EQ(*s.averageMinutes, 1.5);  // 180 s are 3 minutes over 2 sessions
  EXPECT_EQ(s.sessions, 2);
  EXPECT_EQ(ShowStatistics(s, FixedRegionalFormats(",")).averageMinutes, "1,5");
}

TEST(CalcStatistics, ZeroSecondsCanBeShortestButNeverLongest) {
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 0), Session(1998, 3, 2, 10, 0, 0, 0)};
  const StatisticsRecord s = Calc(t, 0, 1);
  EXPECT_EQ(s.shortestStart, t[0].startTime);
  EXPECT_FALSE(s.longestStart);  // no session qualifies: blank, not the first entry of the table
  EXPECT_EQ(ShowStatistics(s, FixedRegionalFormats(".")).longestMinutes, "");
}

TEST(CalcStatistics, SessionWithoutEndIsCountedButNotMeasured) {
  SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 600), Session(1998, 3, 2, 10, 0, 0, 0)};
  t[1].endTime.reset();
  t[1].crcErrors = 7;
  t[0].crcErrors = 2;
  const StatisticsRecord s = Calc(t, 0, 1);
  EXPECT_EQ(s.sessions, 2);
  // 600 s are 10 minutes, divided by both sessions: the one without an end adds no length but
  // still counts in the divisor. Its 7 CRC errors stay out of the total.
  EXPECT_DOUBLE_EQ(*s.averageMinutes, 5.0);
  EXPECT_EQ(s.crcErrors, 2);
  EXPECT_FALSE(s.periodEnd);
  EXPECT_EQ(ShowStatistics(s, FixedRegionalFormats(".")).periodEnd, "");
}

TEST(CalcStatistics, EmptyRangeAndEmptiedLogShowBlanksNotStaleValues) {
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 600), Session(1998, 3, 5, 10, 0, 0, 60)};
  StatisticsRecord stats = Calc(t, 0, 1);
  CalcStatistics(t, SelectionRange{1, 0, true}, stats);  // a period between the two sessions
  EXPECT_EQ(stats, StatisticsRecord{});
  stats = Calc(t, 0, 1);
  // One blank entry is the form a cleared log has here, so index 0 lies inside the table and still
  // counts as no session.
  CalcStatistics(SessionTable(1), SelectionRange{0, 0, false}, stats);  // the log was cleared
  EXPECT_EQ(stats, StatisticsRecord{});
  const StatisticsTexts texts = ShowStatistics(stats, FixedRegionalFormats("."));
  EXPECT_EQ(texts.periodStart, "");
  EXPECT_EQ(texts.averageMinutes, "");
  EXPECT_EQ(texts.sessions, "0");
  EXPECT_EQ(texts.crcErrors, "0");
}

TEST(CalcStatistics, ErrorTotalsDoNotOverflowSixteenBits) {
  SessionTable t;
  for (int i = 0; i < 3; ++i) {
    t.push_back(Session(1998, 3, 1 + i, 10, 0, 0, 60));
    t.back().framingErrors = 30000;
  }
  // Three times 30000 passes both 32767 and 65535.
  EXPECT_EQ(Calc(t, 0, 2).framingErrors, 90000);
}

TEST(CalcStatistics, RangeOutsideTheTableChangesNothing) {
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 600)};
  StatisticsRecord stats = Calc(t, 0, 0);
  const StatisticsRecord before = stats;
  // Index 5 does not exist in a table of one row. The record stays as it was, whereas an empty
  // range resets it.
  CalcStatistics(t, SelectionRange{0, 5, false}, stats);
  EXPECT_EQ(stats, before);
}
