/*
 * Checks how a from date, a to date and a to-the-end flag become a pair of table indexes, and that
 * the statistics of the chosen rows come along with them. One test uses a hand-made table already
 * in date order; another writes connections to a log in memory, rebuilds the table from it and
 * computes durations before selecting, so the order of the rebuilt rows is tested too. Ranges
 * include both ends, so an empty one has its last index one below its first.
 */
#include "views/Selection.h"

#include <gtest/gtest.h>

#include "store/SessionTableBuilder.h"
#include "support/AppendConnection.h"
#include "support/MemoryFileSystem.h"
#include "tests/views/ViewsFixture.h"

namespace {

// Sessions on 1, 3 (twice), 5 and 9 March 1998.
SessionTable MarchLog() {
  // Indexes 0 to 4. The two sessions of 3 March start five seconds after midnight and one minute
  // before the next, close to both edges of the day.
  return {Session(1998, 3, 1, 10, 0, 0, 600), Session(1998, 3, 3, 0, 0, 5, 60), Session(1998, 3, 3, 23, 59, 0, 30),
          Session(1998, 3, 5, 12, 0, 0, 90), Session(1998, 3, 9, 8, 0, 0, 90)};
}

struct PeriodCase {
  const char* name;
  DateTime from;
  std::optional<DateTime> to;
  bool toEnd;
  std::int64_t first, last;
};

}  // namespace

TEST(SelectPeriod, ScansForTheFirstAndLastSessionOfThePeriod) {
  const SessionTable log = MarchLog();
  // Between 6 and 8 March the first session not before the period is index 4 and the last one not
  // after it is index 3, hence the pair 4, 3. A period that misses the log altogether gives 0 to 4
  // instead.
  const PeriodCase cases[] = {
      {"one day holds every session starting on it", Day(1998, 3, 3), Day(1998, 3, 3), false, 1, 2},
      {"to the end of the log ignores the to date", Day(1998, 3, 3), Day(1998, 3, 1), true, 1, 4},
      {"between two sessions is empty", Day(1998, 3, 6), Day(1998, 3, 8), false, 4, 3},
      {"wholly after the last session shows everything", Day(1998, 4, 1), Day(1998, 4, 2), false, 0, 4},
      {"wholly before the first session shows everything", Day(1998, 1, 1), Day(1998, 2, 1), false, 0, 4},
      {"from the first day to a middle day", Day(1998, 3, 1), Day(1998, 3, 5), false, 0, 3},
  };
  for (const PeriodCase& c : cases) {
    SelectionRange range;
    StatisticsRecord stats;
    SelectPeriod(log, c.from, c.to, c.toEnd, range, stats);
    EXPECT_EQ(range.first, c.first) << c.name;
    EXPECT_EQ(range.last, c.last) << c.name;
  }
}

// Two links up at once, each connection written when it ended, so the log holds them
// out of the order they began: ppp0 from 22:00 on 2 March to 02:00 with ppp1 twice
// meanwhile, then ppp0 from 09:00 on 3 March with ppp1 at 10:00 within it.
TEST(SelectPeriod, TakesTheConnectionsThatBeganInThePeriodWhateverTheOrderWritten) {
  MemoryFileSystem fs;
  const std::string log = "/data/SesLog.log";
  const struct {
    int day, hour, minute, seconds;
  } written[] = {{2, 23, 0, 1800}, {3, 0, 30, 1800},    {2, 22, 0, 4 * 3600},
                 {3, 10, 0, 1800}, {3, 9, 0, 3 * 3600}, {4, 8, 0, 600}};
  // In written order the rows of 2 March are 0 and 2, with one of 3 March between them, so no
  // single index range could hold just those two. The expected lists below are therefore in order
  // of start.
  for (const auto& w : written)
    ASSERT_EQ(AppendConnection(fs, log, *MakeDateTime(1998, 3, w.day, w.hour, w.minute, 0), w.seconds, 0, 0),
              FileError::None);
  SessionTable table;
  ASSERT_TRUE(RebuildSessionTable(fs, log, table));
  ComputeDurations(table, 0);
  const auto at = [](int day, int hour) { return *MakeDateTime(1998, 3, day, hour, 0, 0); };
  const struct {
    const char* name;
    DateTime from, to;
    std::vector<DateTime> starts;
  } cases[] = {
      {"the day the long one began", Day(1998, 3, 2), Day(1998, 3, 2), {at(2, 22), at(2, 23)}},
      {"the next day", Day(1998, 3, 3), Day(1998, 3, 3), {DateTime{at(3, 0).seconds + 1800}, at(3, 9), at(3, 10)}},
      {"both days",
       Day(1998, 3, 2),
       Day(1998, 3, 3),
       {at(2, 22), at(2, 23), DateTime{at(3, 0).seconds + 1800}, at(3, 9), at(3, 10)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionRange range;
    StatisticsRecord stats;
    SelectPeriod(table, c.from, c.to, false, range, stats);
    std::vector<DateTime> starts;
    // The counter is signed, so an empty range, even one ending at -1, makes no pass.
    for (std::int64_t i = range.first; i <= range.last; ++i)
      starts.push_back(table.at(static_cast<std::size_t>(i)).startTime.value_or(DateTime{}));
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(stats.sessions, static_cast<std::int64_t>(c.starts.size()));
  }
}

TEST(SelectWholeLog, TakesTheWholeTableAndItsStatistics) {
  const SessionTable log = MarchLog();
  // An empty range left from before, with the flag set: both indexes have to be overwritten and
  // the flag has to survive.
  SelectionRange range{3, 2, true};
  StatisticsRecord stats;
  SelectWholeLog(log, range, stats);
  EXPECT_EQ(range.first, 0);
  EXPECT_EQ(range.last, 4);
  EXPECT_TRUE(range.periodShown);  // only the period option's clicks change it
  EXPECT_EQ(stats.sessions, 5);
}

TEST(IsSameDay, ComparesTheCalendarDayOnly) {
  EXPECT_TRUE(IsSameDay(*MakeDateTime(1998, 3, 3, 0, 0, 0), *MakeDateTime(1998, 3, 3, 23, 59, 59)));
  // One second apart but across midnight; the next pair shares day and month and differs in the
  // year.
  EXPECT_FALSE(IsSameDay(*MakeDateTime(1998, 3, 3, 23, 59, 59), *MakeDateTime(1998, 3, 4, 0, 0, 0)));
  EXPECT_FALSE(IsSameDay(*MakeDateTime(1998, 3, 3, 12, 0, 0), *MakeDateTime(1999, 3, 3, 12, 0, 0)));
}
