// A connection the user took out stays in the table and the grid, and out of every
// sum, statistic, month, forecast, copy and CSV. The values are worked out by hand.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "output/ClipboardText.h"
#include "output/SessionsCsv.h"
#include "views/LogGrid.h"
#include "views/MonthTotals.h"
#include "views/PeriodForecast.h"
#include "views/Selection.h"
#include "views/Statistics.h"

namespace {

// 2, 3 and 4 January 1999, then 1 February: 10, 60 (the doubled one, taken out), 20
// and 5 minutes, costs 1.00, 6.00, 2.00 and 0.50 each, bytes 100, 6000, 200, 50 sent
// and ten times that received.
struct ExcludedSums : ::testing::Test {
  SessionTable table;
  FixedRegionalFormats formats;
  void SetUp() override {
    const int minutes[] = {10, 60, 20, 5};
    const int days[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 1}};
    for (int i = 0; i < 4; ++i) {
      SessionRecord r = Session(1999, days[i][0], days[i][1], 12, 0, 0, minutes[i] * 60, Money{minutes[i] * 1000},
                                Money{minutes[i] * 1000});
      r.transmitted = minutes[i] * 10;
      r.received = minutes[i] * 100;
      table.push_back(r);
    }
    table[1].excluded = true;
  }
};

TEST_F(ExcludedSums, SelectionSumsLeaveItOut) {
  const auto sums = SumSessions(table, 0, 3, formats);
  ASSERT_TRUE(sums);
  EXPECT_EQ(sums->duration, "35 min");
  EXPECT_EQ(sums->transmitted, "350 byte");
  EXPECT_EQ(sums->received, "3.5 Kb");
  EXPECT_EQ(sums->commCosts, formats.Currency(Money{35000}));
  // Only the excluded row selected: nothing counts.
  const auto none = SumSessions(table, 1, 1, formats);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->duration, "0 min");
  EXPECT_EQ(none->commCosts, "");
}

TEST_F(ExcludedSums, StatisticsLeaveItOut) {
  SelectionRange range;
  StatisticsRecord stats;
  SelectWholeLog(table, range, stats);
  EXPECT_EQ(stats.sessions, 3);
  EXPECT_EQ(stats.longestMinutes, 20);  // not the 60 taken out
  EXPECT_EQ(stats.longestStart, MakeDateTime(1999, 1, 4, 12, 0, 0));
  ASSERT_TRUE(stats.averageMinutes);
  EXPECT_DOUBLE_EQ(*stats.averageMinutes, 35.0 / 3);
  // Taken out at either end, the period is that of the connections counted.
  table[0].excluded = true;
  table[1].excluded = false;
  SelectWholeLog(table, range, stats);
  EXPECT_EQ(stats.periodStart, MakeDateTime(1999, 1, 3, 12, 0, 0));
  EXPECT_EQ(stats.sessions, 3);
  // Everything taken out counts as nothing.
  for (SessionRecord& r : table) r.excluded = true;
  SelectWholeLog(table, range, stats);
  EXPECT_EQ(stats.sessions, 0);
  EXPECT_FALSE(stats.periodStart);
}

TEST_F(ExcludedSums, MonthsAndTheirAveragesLeaveItOut) {
  const auto months = GroupMonths(table, Money{0});
  ASSERT_EQ(months.size(), 2u);
  EXPECT_EQ(months[0].usageSeconds, 30 * 60);
  EXPECT_EQ(months[0].commCost, Int128{30000});
  EXPECT_EQ(months[0].transmitted, 300);
  EXPECT_EQ(months[0].received, 3000);
  const auto averages = AverageMonths(months);
  ASSERT_TRUE(averages);
  EXPECT_EQ(averages->usageSeconds, 35 * 60 / 2);
  // A month of nothing but an excluded connection is no month.
  table[3].excluded = true;
  EXPECT_EQ(GroupMonths(table, Money{0}).size(), 1u);
}

TEST_F(ExcludedSums, TheForecastLeavesItOut) {
  CostSettings settings;
  const PeriodForecast f = ForecastPeriod(table, settings, *MakeDateTime(1999, 1, 31, 12, 0, 0));
  EXPECT_EQ(f.usageSeconds, 30 * 60);
  EXPECT_EQ(f.transmitted, 300);
  EXPECT_EQ(f.sessionCosts, Money{60000});
}

TEST_F(ExcludedSums, TheGridShowsItMarkedAndCopyLeavesItOut) {
  Grid grid;
  SetUpLogGrid(grid);
  FillLogGrid(grid, table, 0, 3, formats);
  ASSERT_EQ(grid.Rows(), 5u);
  EXPECT_EQ(grid.Cell(2, 1), "1:00:00");  // still shown
  EXPECT_EQ((std::vector<bool>{grid.RowMarked(1), grid.RowMarked(2), grid.RowMarked(3), grid.RowMarked(4)}),
            (std::vector<bool>{false, true, false, false}));
  grid.SetSelection(1, 3, 0, 1);
  EXPECT_EQ(GridSelectionText(grid), grid.Cell(1, 0) + "\t0:10:00\t\r\n" + grid.Cell(3, 0) + "\t0:20:00\t\r\n");
}

TEST_F(ExcludedSums, TheCsvLeavesItOutAndKeepsTheOthersIndexes) {
  const std::string csv = SessionsCsv(table, 0, 3);
  std::vector<std::string> indexes;
  for (std::size_t at = csv.find('\n') + 1; at < csv.size(); at = csv.find('\n', at) + 1)
    indexes.push_back(csv.substr(at, csv.find(',', at) - at));
  EXPECT_EQ(indexes, (std::vector<std::string>{"0", "2", "3"}));
}

}  // namespace
