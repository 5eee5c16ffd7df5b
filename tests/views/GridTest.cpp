/*
 * Exercises the grid through its public calls: cells that survive a change of size, rows inserted
 * from tabbed text, an ordered selection, and rows whose texts come from a source on demand. One
 * helper counts the notices the grid sends to its observer; the other makes a text from its row
 * and column and counts the requests. The tests read these counters between steps, so the order of
 * the calls is part of what they check.
 */
#include "views/Grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
struct CountingObserver : GridObserver {
  int resets = 0, cells = 0, selections = 0;
  void GridReset() override { ++resets; }
  void GridCellChanged(std::size_t, std::size_t) override { ++cells; }
  void GridSelectionChanged() override { ++selections; }
};
}  // namespace

TEST(Grid, RowsAndColumnsKeepTheirCells) {
  // Columns come first: three columns and two rows, so row 1 and column 2 name the last cell.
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
  // The current row was 1; it falls back to 0 when that row goes.
  EXPECT_EQ(g.Row(), 0u);
}

TEST(Grid, AddItemSplitsAtTabsAndInsertsAtTheIndex) {
  Grid g(3, 2);
  g.AddItem("a\tb\tc", 1);
  // The same index again: the new row pushes the first one down to row 2.
  g.AddItem("d\te", 1);
  ASSERT_EQ(g.Rows(), 4u);
  EXPECT_EQ(g.Cell(1, 0), "d");
  EXPECT_EQ(g.Cell(1, 1), "e");
  EXPECT_EQ(g.Cell(1, 2), "");
  EXPECT_EQ(g.Cell(2, 2), "c");
  // An index past the end appends: after four rows, 99 lands in row 4.
  g.AddItem("tail", 99);
  EXPECT_EQ(g.Cell(4, 0), "tail");
}

TEST(Grid, SelectionIsOrderedAndColumnsChangeAlone) {
  Grid g(6, 10);
  CountingObserver seen;
  g.SetObserver(&seen);
  // Rows 7 to 3, then columns 4 to 2, both given backwards; the smaller one becomes the start.
  g.SelectFromView(7, 3, 4, 2);
  EXPECT_EQ(g.SelStartRow(), 3u);
  EXPECT_EQ(g.SelEndRow(), 7u);
  EXPECT_EQ(g.SelStartCol(), 2u);
  EXPECT_EQ(seen.selections, 0);  // the view already shows what the user selected
  // A change made by the program is announced, unlike one that comes from the view.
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
  // The one notice is that of "u"; the "t" written while disabled got none of its own.
  EXPECT_EQ(seen.cells, 1);
}

namespace {
// Rows whose texts tell where they come from, and how often they were asked for.
struct NamedRows : GridRowSource {
  std::string CellText(std::size_t index, std::size_t col) const override {
    ++calls;
    return "s" + std::to_string(index) + "." + std::to_string(col);
  }
  // Mutable, since CellText is const and still has to count.
  mutable int calls = 0;
};
}  // namespace

TEST(Grid, SourceRowsAreFormattedOnlyWhenAskedFor) {
  Grid g(2, 2);
  g.SetRow(1);
  g.SetText("held");
  const auto rows = std::make_shared<NamedRows>();
  g.AppendSourceRows(rows, 1000000);
  ASSERT_EQ(g.Rows(), 1000002u);
  EXPECT_EQ(rows->calls, 0);
  EXPECT_EQ(g.Cell(1, 0), "held");
  // Two held rows come first, so grid row 2 is index 0 of the source.
  EXPECT_EQ(g.Cell(2, 1), "s0.1");
  EXPECT_EQ(g.Cell(1000001, 0), "s999999.0");
  // One past the last row reads as empty and does not ask the source, so the count stays at two.
  EXPECT_EQ(g.Cell(1000002, 0), "");
  EXPECT_EQ(rows->calls, 2);
  g.SetRows(11);  // fewer source rows: still not formatted
  EXPECT_EQ(g.Cell(10, 1), "s8.1");
  EXPECT_EQ(rows->calls, 3);
}

TEST(Grid, ChangingSourceRowsHoldsTheirTexts) {
  const struct {
    const char* name;
    void (*change)(Grid&);
    std::vector<std::string> column0;  // rows 0.. after the change
  } cases[] = {
      {"SetText",
       [](Grid& g) {
         g.SetRow(2);
         g.SetText("x");
       },
       {"h", "s0.0", "x", "s2.0"}},
      {"MoreRows", [](Grid& g) { g.SetRows(6); }, {"h", "s0.0", "s1.0", "s2.0", "", ""}},
      {"FewerRows", [](Grid& g) { g.SetRows(2); }, {"h", "s0.0"}},
      {"NoSourceRowLeft", [](Grid& g) { g.SetRows(1); }, {"h"}},
      {"AddItem", [](Grid& g) { g.AddItem("new", 1); }, {"h", "new", "s0.0", "s1.0", "s2.0"}},
      {"MoreColumns", [](Grid& g) { g.SetCols(3); }, {"h", "s0.0", "s1.0", "s2.0"}},
  };
  for (const auto& c : cases) {
    // A fresh grid for each case: row 0 holds "h", rows 1 to 3 are indexes 0 to 2 of the source.
    Grid g(2, 1);
    g.SetText("h");
    g.AppendSourceRows(std::make_shared<NamedRows>(), 3);
    c.change(g);
    ASSERT_EQ(g.Rows(), c.column0.size()) << c.name;
    for (std::size_t r = 0; r < c.column0.size(); ++r) EXPECT_EQ(g.Cell(r, 0), c.column0[r]) << c.name << " row " << r;
    // Whatever is held no longer depends on the source: a new one replaces it all.
    g.SetRows(1);
    // With one row left, index 0 of the new source is row 1 whatever the case did before.
    g.AppendSourceRows(std::make_shared<NamedRows>(), 1);
    EXPECT_EQ(g.Cell(1, 1), "s0.1") << c.name;
  }
}
