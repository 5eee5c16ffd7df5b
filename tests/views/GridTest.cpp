#include "views/Grid.h"

#include <gtest/gtest.h>

namespace {
struct CountingObserver : GridObserver {
  int resets = 0, cells = 0, selections = 0;
  void GridReset() override { ++resets; }
  void GridCellChanged(std::size_t, std::size_t) override { ++cells; }
  void GridSelectionChanged() override { ++selections; }
};
}  // namespace

TEST(Grid, RowsAndColumnsKeepTheirCells) {
  Grid g(3, 2);
  g.SetRow(1);
  g.SetCol(2);
  g.SetText("x");
  g.SetRows(5);
  EXPECT_EQ(g.Cell(1, 2), "x");
  EXPECT_EQ(g.Cell(4, 0), "");
  g.SetCols(4);
  EXPECT_EQ(g.Cell(1, 2), "x");
  g.SetCols(2);
  EXPECT_EQ(g.Cell(1, 2), "");  // dropped with its column
  g.SetRows(1);
  EXPECT_EQ(g.Rows(), 1u);
  EXPECT_EQ(g.Row(), 0u);
}

TEST(Grid, AddItemSplitsAtTabsAndInsertsAtTheIndex) {
  Grid g(3, 2);
  g.AddItem("a\tb\tc", 1);
  g.AddItem("d\te", 1);
  ASSERT_EQ(g.Rows(), 4u);
  EXPECT_EQ(g.Cell(1, 0), "d");
  EXPECT_EQ(g.Cell(1, 1), "e");
  EXPECT_EQ(g.Cell(1, 2), "");
  EXPECT_EQ(g.Cell(2, 2), "c");
  g.AddItem("tail", 99);
  EXPECT_EQ(g.Cell(4, 0), "tail");
}

TEST(Grid, SelectionIsOrderedAndColumnsChangeAlone) {
  Grid g(6, 10);
  CountingObserver seen;
  g.SetObserver(&seen);
  g.SelectFromView(7, 3, 4, 2);
  EXPECT_EQ(g.SelStartRow(), 3u);
  EXPECT_EQ(g.SelEndRow(), 7u);
  EXPECT_EQ(g.SelStartCol(), 2u);
  EXPECT_EQ(seen.selections, 0);  // the view already shows what the user selected
  g.SetSelCols(0, 5);
  EXPECT_EQ(g.SelStartRow(), 3u);
  EXPECT_EQ(g.SelEndRow(), 7u);
  EXPECT_EQ(g.SelEndCol(), 5u);
  EXPECT_EQ(seen.selections, 1);
}

TEST(Grid, ChangesWhileDisabledReachTheViewOnce) {
  Grid g(6, 2);
  CountingObserver seen;
  g.SetObserver(&seen);
  g.SetEnabled(false);
  for (int i = 0; i < 1000; ++i) g.AddItem("row", 1);
  g.SetText("t");
  EXPECT_EQ(seen.resets, 0);
  g.SetEnabled(true);
  EXPECT_EQ(seen.resets, 1);
  g.SetRow(1);
  g.SetText("u");
  EXPECT_EQ(seen.cells, 1);
}
