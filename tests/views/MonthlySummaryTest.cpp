/*
 * Takes tables of sessions through grouping into months or billing periods, averaging, and display
 * in a grid and a usage graph. A shared helper runs the whole path with one call and a fixed date,
 * after which the tests compare cell texts, the months given to the graph and the recorded
 * drawing; the rest call the grouping and averaging directly. The helper's grid is kept between
 * runs, so a second run in a test also shows whether rows of the first are cleared.
 */
#include "views/MonthlySummary.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/core/SumGridLayout.h"
#include "support/RecordingPenSurface.h"
#include "tests/views/ViewsFixture.h"
#include "views/MonthTotals.h"

namespace {
// Amounts are in ten-thousandths: 10000 units show as 1.00.
Money Amount(std::int64_t units) { return Money{units}; }

struct Summary {
  FixedRegionalFormats formats{"."};
  RecordingPenSurface surface{7515, 2535};
  UsageGraph graph{formats};
  Grid grid;
  CostSettings settings;
  // A fixed date, because an empty log shows the period of today and the result must not change
  // with the day of the run.
  DateTime today = *MakeDateTime(2001, 8, 15, 12, 0, 0);
  Summary() {
    // The graph needs its surface before the first run, which already draws on it.
    graph.Output(&surface);
    SetUpSumGrid(grid);
  }
  void Run(const SessionTable& table) { CalcMonthlyStatistics(table, settings, today, grid, graph, formats); }
  // Copies a whole row as texts, so that one comparison covers all its cells.
  std::vector<std::string> Row(std::size_t r) const {
    std::vector<std::string> cells;
    for (std::size_t c = 0; c < grid.Cols(); ++c) cells.push_back(grid.Cell(r, c));
    return cells;
  }
};

using Cells = std::vector<std::string>;
// Seven cells: the name, the usage, communication costs, service costs, their sum, bytes sent and
// bytes received.
const Cells kEmptyRow(7, "");
}  // namespace

TEST(MonthlySummary, ThreeMonthsFillRowsOneToThreeAndAveragesTheLastRow) {
  Summary s;
  SessionTable t = {Session(1998, 1, 5, 10, 0, 0, 600, Amount(10000), Amount(5000)),
                    Session(1998, 1, 9, 10, 0, 0, 59, Amount(2000), Amount(1000)),
                    Session(1998, 2, 2, 10, 0, 0, 1200, Amount(30000), std::nullopt),
                    Session(1998, 3, 3, 10, 0, 0, 1801, std::nullopt, std::nullopt)};
  t[0].transmitted = 700;
  t[1].transmitted = 300;
  t[2].received = 2000001;
  s.Run(t);
  ASSERT_EQ(s.grid.Rows(), 8u);
  // 600 + 59 = 659 s show as 10 min; the costs are 1.00 + 0.20 and 0.50 + 0.10.
  EXPECT_EQ(s.Row(1), (Cells{"January", "10 min", "1.20", "0.60", "1.80", "1000 byte", "0 byte"}));
  EXPECT_EQ(s.Row(2), (Cells{"February", "20 min", "3.00", "0.00", "3.00", "0 byte", "2.0 Mb"}));
  // Without any cost the communication cell stays empty, while the service cell, which takes in
  // the flat charge, shows 0.00.
  EXPECT_EQ(s.Row(3), (Cells{"March", "30 min", "", "0.00", "0.00", "0 byte", "0 byte"}));
  for (std::size_t r = 4; r <= 6; ++r) EXPECT_EQ(s.Row(r), kEmptyRow);
  // 3660 s / 3 = 1220 s is 20 min; comm 4.2 / 3 = 1.4; serv 0.6 / 3 = 0.2; bytes 1000 / 3 = 333, 2000001 / 3 = 666667.
  EXPECT_EQ(s.Row(7), (Cells{"AVERAGES:", "20 min", "1.40", "0.20", "1.60", "333 byte", "666.7 Kb"}));
  // The graph got the three months and the following one.
  const std::vector<GraphMonth> months = s.graph.Months();
  ASSERT_EQ(months.size(), 4u);
  // The month, its whole minutes, the bytes sent and the bytes received.
  EXPECT_EQ(months[0], (GraphMonth{1, 10, 1000, 0}));
  EXPECT_EQ(months[2], (GraphMonth{3, 30, 0, 0}));
  EXPECT_EQ(months[3].month, 4);
  EXPECT_NE(s.surface.FindText("April"), nullptr);
}

TEST(MonthlySummary, MonthsAreGroupedByMonthAndYearInLogOrder) {
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 60), Session(1999, 3, 1, 10, 0, 0, 60),
                          Session(1999, 4, 1, 10, 0, 0, 60), Session(1999, 3, 30, 10, 0, 0, 60),
                          Session(2000, 3, 1, 10, 0, 0, 60)};
  const std::vector<MonthTotals> months = GroupMonths(t, Money{});
  // March 1998 and March 1999 are two months, whatever lies between them.
  ASSERT_EQ(months.size(), 5u);
  // March 1999 appears twice: the April session ends its first group, and the later March session
  // opens a new one rather than joining the old.
  const int years[] = {1998, 1999, 1999, 1999, 2000};
  const int numbers[] = {3, 3, 4, 3, 3};
  for (std::size_t i = 0; i < months.size(); ++i) {
    EXPECT_EQ(months[i].period.first.year, years[i]) << i;
    EXPECT_EQ(months[i].month, numbers[i]) << i;
    EXPECT_EQ(months[i].usageSeconds, 60) << i;
  }
}

TEST(MonthlySummary, MonthsOfSeveralYearsCarryTheirYearInGridAndGraph) {
  Summary s;
  s.Run({Session(1998, 12, 5, 10, 0, 0, 60), Session(1999, 1, 5, 10, 0, 0, 120)});
  EXPECT_EQ(s.grid.Cell(1, 0), "December 1998");
  EXPECT_EQ(s.grid.Cell(2, 0), "January 1999");
  EXPECT_EQ(s.grid.Cell(2, 1), "2 min");
  EXPECT_NE(s.surface.FindText("Dec '98"), nullptr);
  EXPECT_NE(s.surface.FindText("Feb '99"), nullptr);  // the empty slot after them
  // One year: the names alone, as always.
  s.Run({Session(1999, 1, 5, 10, 0, 0, 60), Session(1999, 2, 5, 10, 0, 0, 60)});
  EXPECT_EQ(s.grid.Cell(1, 0), "January");
  EXPECT_EQ(s.graph.Months()[0], (GraphMonth{1, 1, 0, 0, {}}));
}

TEST(MonthlySummary, BillingPeriodsGroupFromTheirStartDayWithTheFlatChargeOnce) {
  Summary s;
  s.settings.billing.periodStartDay = 15;
  s.settings.servFlatMonthCharge.amount = Money{100000};
  // 14 Feb belongs to the period from 15 Jan; 15 Feb and 14 Mar to the next.
  s.Run({Session(1999, 2, 14, 10, 0, 0, 60), Session(1999, 2, 15, 10, 0, 0, 120), Session(1999, 3, 14, 23, 0, 0, 180),
         Session(1999, 3, 15, 0, 0, 0, 240)});
  EXPECT_EQ(s.Row(1), (Cells{"15 Jan - 14 Feb", "1 min", "", "10.00", "10.00", "0 byte", "0 byte"}));
  // 120 + 180 s: 14 March at 23:00 still belongs here, and midnight of the 15th opens the next
  // period.
  EXPECT_EQ(s.Row(2), (Cells{"15 Feb - 14 Mar", "5 min", "", "10.00", "10.00", "0 byte", "0 byte"}));
  EXPECT_EQ(s.Row(3), (Cells{"15 Mar - 14 Apr", "4 min", "", "10.00", "10.00", "0 byte", "0 byte"}));
  // Three periods with one flat charge each: 30.00 / 3.
  EXPECT_EQ(s.grid.Cell(7, 3), "10.00");
  EXPECT_NE(s.surface.FindText("15 Apr"), nullptr);  // the empty slot after them
  // Across a year: every day carries its year.
  s.Run({Session(1998, 12, 20, 10, 0, 0, 60), Session(1999, 1, 20, 10, 0, 0, 60)});
  EXPECT_EQ(s.grid.Cell(1, 0), "15 Dec 1998 - 14 Jan 1999");
  EXPECT_EQ(s.grid.Cell(2, 0), "15 Jan 1999 - 14 Feb 1999");
}

TEST(MonthlySummary, EmptyLogShowsTheBillingPeriodOfToday) {
  Summary s;
  s.settings.billing.periodStartDay = 20;
  // A table of one default record is how an empty log is passed in.
  s.Run(SessionTable(1));
  // The 15th comes before the start day 20, so the period begun in July is still running.
  EXPECT_EQ(s.grid.Cell(1, 0), "20 Jul - 19 Aug");  // today is 15 August
}

TEST(MonthlySummary, GraphShowsTheLatestTwelveMonthsAndTheEarlierOnesOnRequest) {
  Summary s;
  SessionTable t;
  // Fifteen months in a row: i = 0 gives March 1998, i = 10 January 1999 and i = 14 May 1999.
  for (int i = 0; i < 15; ++i) t.push_back(Session(1998 + (i + 2) / 12, (i + 2) % 12 + 1, 3, 10, 0, 0, 60 * (i + 1)));
  s.Run(t);
  ASSERT_EQ(s.graph.Months().size(), 16u);
  // Sixteen entries with the empty June 1999, of which thirteen fit: 16 - 13 = 3, which is June
  // 1998.
  EXPECT_EQ(s.graph.FirstShown(), 3u);
  // Twelve months and the empty one after them, in slots of a thirteenth of the width each.
  EXPECT_EQ(s.surface.Only(DrawOp::FillBox).size(), 13u * 3);
  EXPECT_EQ(s.surface.FindText("Mar '98"), nullptr);
  EXPECT_NE(s.surface.FindText("Jun '98"), nullptr);
  EXPECT_NE(s.surface.FindText("Jun '99"), nullptr);
  // Forget the first drawing, or its texts would still be found after the redraw.
  s.surface.ops.clear();
  s.graph.SetFirstShown(0);
  s.graph.ReDraw();
  EXPECT_NE(s.surface.FindText("Mar '98"), nullptr);
  // From index 0 the thirteen slots end at March 1999.
  EXPECT_EQ(s.surface.FindText("Jun '99"), nullptr);
  // Too large a start is held at the last one that still fills all the slots.
  s.graph.SetFirstShown(99);
  EXPECT_EQ(s.graph.FirstShown(), 3u);
}

TEST(MonthlySummary, SessionsWithoutStartOrEndAreNotCounted) {
  SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 60), Session(1998, 4, 1, 10, 0, 0, 60),
                    Session(1998, 3, 2, 10, 0, 0, 60)};
  t[1].endTime.reset();  // still connected: neither a month of its own nor a break between the two Marches
  const std::vector<MonthTotals> months = GroupMonths(t, Money{});
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months[0].usageSeconds, 120);
}

TEST(MonthlySummary, FlatChargeEntersEveryMonthEvenWithServiceCostsOff) {
  Summary s;
  s.settings.servFlatMonthCharge.amount = Money{100000};
  s.Run({Session(1998, 1, 5, 10, 0, 0, 60), Session(1998, 2, 5, 10, 0, 0, 60)});
  EXPECT_EQ(s.grid.Cell(1, 3), "10.00");
  EXPECT_EQ(s.grid.Cell(2, 3), "10.00");
  EXPECT_EQ(s.grid.Cell(1, 4), "10.00");
  EXPECT_EQ(s.grid.Cell(1, 2), "");  // no communication costs: empty, not zero
  // The averages row differs from the months: no communication costs at all still give 0.00 here.
  EXPECT_EQ(s.grid.Cell(7, 2), "0.00");
  EXPECT_EQ(s.grid.Cell(7, 3), "10.00");
}

TEST(MonthlySummary, EmptyLogShowsTheCurrentMonthWithZerosAndNoAverages) {
  Summary s;
  s.Run(SessionTable(1));
  // Bare zeros without units set this apart from a real month of no length, which reads "0 min".
  EXPECT_EQ(s.Row(1), (Cells{"August", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(s.Row(7), (Cells{"AVERAGES:", "", "", "", "", "", ""}));
  // Here the graph gets the current month alone, with no empty slot after it.
  EXPECT_EQ(s.graph.Months().size(), 1u);
  EXPECT_TRUE(s.surface.Only(DrawOp::Box).empty());
}

TEST(MonthlySummary, ASingleSessionOfNoLengthIsAMonthNotAnEmptyLog) {
  Summary s;
  // A length of 0 does not by itself mark the log as empty; this session gives a month and
  // averages.
  s.Run({Session(1998, 2, 5, 10, 0, 0, 0)});
  EXPECT_EQ(s.grid.Cell(1, 0), "February");
  EXPECT_EQ(s.grid.Cell(1, 1), "0 min");
  EXPECT_EQ(s.grid.Cell(7, 1), "0 min");
}

TEST(MonthlySummary, RowCountGrowsAndIsNeverLowered) {
  Summary s;
  SessionTable t;
  for (int m = 1; m <= 6; ++m) t.push_back(Session(1998, m, 1, 10, 0, 0, 60));
  s.Run(t);
  // The header, six months, a blank row and the averages make 9; three months gave 8 rows.
  EXPECT_EQ(s.grid.Rows(), 9u);
  EXPECT_EQ(s.grid.Cell(8, 0), "AVERAGES:");
  t.push_back(Session(1998, 7, 1, 10, 0, 0, 60));
  s.Run(t);
  ASSERT_EQ(s.grid.Rows(), 10u);
  EXPECT_EQ(s.grid.Cell(7, 0), "July");
  // This row held the averages after the first run, so it has to be cleared when they move down.
  EXPECT_EQ(s.Row(8), kEmptyRow);
  EXPECT_EQ(s.grid.Cell(9, 0), "AVERAGES:");
  s.Run({Session(1998, 1, 1, 10, 0, 0, 60)});
  // One month needs fewer rows, but the 10 stay and the averages keep to the last of them.
  ASSERT_EQ(s.grid.Rows(), 10u);
  for (std::size_t r = 2; r <= 8; ++r) EXPECT_EQ(s.Row(r), kEmptyRow) << r;  // stale months are gone
  EXPECT_EQ(s.grid.Cell(9, 0), "AVERAGES:");
}

TEST(MonthlySummary, AveragesRoundHalvesToEven) {
  // Two months: 61 + 60 s = 60.5 s average goes to 60; 1 + 2 units of money to 2; 3 + 4 bytes to 4; 1 + 0 to 0.
  SessionTable t = {Session(1998, 1, 1, 10, 0, 0, 61, Amount(1)), Session(1998, 2, 1, 10, 0, 0, 60, Amount(2))};
  t[0].transmitted = 3;
  t[1].transmitted = 4;
  t[0].received = 1;
  const std::optional<MonthlyAverages> a = AverageMonths(GroupMonths(t, Money{}));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->usageSeconds, 60);
  EXPECT_EQ(a->commCost, Money{2});
  EXPECT_EQ(a->servCost, Money{0});
  EXPECT_EQ(a->costSum, Money{2});
  EXPECT_EQ(a->transmitted, 4);
  EXPECT_EQ(a->received, 0);
  // No months give no averages, so nothing is divided by zero.
  EXPECT_FALSE(AverageMonths({}));
}

TEST(MonthlySummary, TotalsBeyondThirtyTwoBitsStayExact) {
  SessionTable t;
  for (int d = 1; d <= 3; ++d) {
    // Each value fits in a signed 32-bit integer, whose limit is 2147483647, but the three
    // together make 6000000000.
    t.push_back(Session(1998, 5, d, 10, 0, 0, 2000000000));
    t.back().received = 2000000000;
  }
  Summary s;
  s.Run(t);
  // 6000000000 s / 60.
  EXPECT_EQ(s.grid.Cell(1, 1), "100000000 min");
  EXPECT_EQ(s.grid.Cell(1, 6), "6000.0 Mb");
  EXPECT_EQ(s.graph.Months()[0].received, 6000000000);
}

TEST(MonthlySummary, CostSumBeyondTheRangeOfMoneyLeavesOneCellEmpty) {
  // This is 2^62: each cost fits, but the two together make 2^63, one more than the largest 64-bit
  // value.
  const std::int64_t big = std::numeric_limits<std::int64_t>::max() / 2 + 1;
  Summary s;
  s.Run({Session(1998, 5, 1, 10, 0, 0, 60, Amount(big), Amount(big))});
  EXPECT_EQ(s.grid.Cell(1, 4), "");
  EXPECT_NE(s.grid.Cell(1, 2), "");
  EXPECT_EQ(s.grid.Cell(1, 1), "1 min");
  // The average of the sum is lost with it, while the other averages are still shown.
  EXPECT_EQ(s.grid.Cell(7, 4), "");
  EXPECT_EQ(s.grid.Cell(7, 1), "1 min");
}
