/*
 * Fills the log grid from a table of sessions and adds up a range of them, comparing the texts
 * produced. Both calls take a first and a last index, the last included, and formats built here
 * with a point as separator.
 */
#include "views/LogGrid.h"

#include <gtest/gtest.h>

#include "tests/views/ViewsFixture.h"

TEST(FillLogGrid, OneRowPerSessionUnderTheHeader) {
  Grid grid;
  SetUpLogGrid(grid);
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 3725, Money{12500}), Session(1998, 3, 2, 9, 5, 0, 60),
                          Session(1998, 3, 3, 9, 5, 0, 60)};
  const FixedRegionalFormats formats(".");
  // The third session lies past the last index, so only two rows join the header.
  FillLogGrid(grid, t, 0, 1, formats);
  ASSERT_EQ(grid.Rows(), 3u);
  EXPECT_EQ(grid.Cell(0, 0), "Starting Time");
  EXPECT_EQ(grid.Cell(0, 5), "Service Costs");
  EXPECT_EQ(grid.Cell(1, 0), "1998-03-01 10:00:00");
  EXPECT_EQ(grid.Cell(1, 1), "1:02:05");
  // 12500 units show as 1.25: 10000 units make 1.00.
  EXPECT_EQ(grid.Cell(1, 4), "1.25");
  EXPECT_EQ(grid.Cell(1, 5), "");  // an empty cost is an empty cell
  EXPECT_EQ(grid.Cell(2, 0), "1998-03-02 09:05:00");
  EXPECT_TRUE(grid.Enabled());

  FillLogGrid(grid, t, 2, 1, formats);  // an empty range
  EXPECT_EQ(grid.Rows(), 1u);
  EXPECT_EQ(grid.Cell(0, 1), "Session Length");
}

TEST(SumSessions, AddsTheRangeAndKeepsEmptyCostsEmpty) {
  const SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 60, Money{10000}), Session(1998, 3, 2, 9, 5, 0, 59),
                          Session(1998, 3, 3, 9, 5, 0, 60, Money{5000})};
  SessionTable withBytes = t;
  withBytes[0].transmitted = 600;
  withBytes[1].transmitted = 401;
  withBytes[2].received = 2000000000;
  withBytes[1].received = 2000000000;
  const FixedRegionalFormats formats(".");
  const auto sums = SumSessions(withBytes, 0, 2, formats);
  ASSERT_TRUE(sums);
  // 600 + 401 = 1001 bytes, just enough to change from byte to Kb.
  EXPECT_EQ(sums->transmitted, "1.0 Kb");
  EXPECT_EQ(sums->received, "4000.0 Mb");  // beyond 32 bits, no overflow
  EXPECT_EQ(sums->duration, "2 min");      // 179 seconds
  // The session without a cost is passed over: 1.00 + 0.50.
  EXPECT_EQ(sums->commCosts, "1.50");
  EXPECT_EQ(sums->servCosts, "");
  // The span closes at the end of the last session, 60 s after its start.
  EXPECT_EQ(sums->span, "1998-03-01 10:00:00  -  1998-03-03 09:06:00");

  // The table has indexes 0 to 2; a bound outside them gives no sums at all.
  EXPECT_FALSE(SumSessions(t, 0, 3, formats));
  EXPECT_FALSE(SumSessions(t, -1, 0, formats));
}
