/*
 * Checks the text that Copy puts on the clipboard, from a grid's selection up to the calls the
 * clipboard receives. Grid cells are each followed by a tab and rows by CR LF, while the
 * statistics page becomes caption and value lines. CopyToClipboard then gets that text, or no text
 * at all, and a recording clipboard shows what it did with it. Reading a selection moves the
 * grid's current cell, so a grid is not unchanged by being copied.
 */
#include "output/ClipboardText.h"

#include <gtest/gtest.h>

#include "output/CopyCommand.h"
#include "tests/views/ViewsFixture.h"
#include "views/LogGrid.h"

namespace {
// Keeps both kinds of call in one list, so that their order can be compared as well as their text.
struct FakeClipboard : Clipboard {
  std::vector<std::string> calls;
  void Clear() override { calls.push_back("clear"); }
  void SetText(const std::string& text) override { calls.push_back("set:" + text); }
};

// The log grid formats its rows from the table when asked, so the table lives beside it.
const SessionTable& LogTable() {
  // Built once and kept until the program ends, so a grid returned by LogGrid can still format its
  // rows from it. Money counts ten-thousandths: 2083 is 0.2083.
  static const SessionTable kTable = [] {
    SessionTable table = {Session(1998, 3, 1, 10, 0, 0, 3725, Money{2083}), Session(1998, 3, 2, 9, 5, 0, 65)};
    table[0].transmitted = 1234;
    table[1].received = 99;
    return table;
  }();
  return kTable;
}

// The range 0 to 1 includes both ends. With the header in grid row 0, the two sessions are grid
// rows 1 and 2.
Grid LogGrid(const FixedRegionalFormats& formats) {
  Grid g;
  SetUpLogGrid(g);
  FillLogGrid(g, LogTable(), 0, 1, formats);
  return g;
}
}  // namespace

// Nothing is selected here, so the current cell stands in for the selection. Even a single cell
// gets its closing tab.
TEST(ClipboardText, CurrentCellAloneGivesItsTextATabAndCrLf) {
  Grid g(3, 3);
  g.SetRow(1);
  g.SetCol(0);
  g.SetText("x");
  EXPECT_EQ(GridSelectionText(g), "x\t\r\n");
}

TEST(ClipboardText, TwoRowsThreeColumnsOfTheLogGrid) {
  const FixedRegionalFormats formats(".");
  Grid g = LogGrid(formats);
  // The arguments are first row, last row, first column, last column. Rows 2 to 1 and columns 3 to
  // 1 must come out in ascending order, the same as for a drag downwards and to the right.
  g.SelectFromView(2, 1, 3, 1);  // dragged upwards and to the left
  EXPECT_EQ(GridSelectionText(g),
            "1:02:05\t1234\t0\t\r\n"
            "0:01:05\t0\t99\t\r\n");
  EXPECT_EQ(g.Row(), 2u);  // the current cell ends on the last copied cell
  EXPECT_EQ(g.Col(), 3u);
}

// The second session has no costs and the first no service cost. Their tabs remain, so pasted
// columns stay aligned. The grid rounds 0.2083 to 0.21.
TEST(ClipboardText, EmptyCellsKeepTheirTabs) {
  const FixedRegionalFormats formats(".");
  Grid g = LogGrid(formats);
  g.SelectFromView(1, 2, 4, 5);
  EXPECT_EQ(GridSelectionText(g), "0.21\t\t\r\n\t\t\r\n");
}

TEST(ClipboardText, AGridShowingItsHeaderAloneCopiesNothing) {
  const FixedRegionalFormats formats(".");
  Grid g;
  SetUpLogGrid(g);
  FillLogGrid(g, SessionTable{Session(1998, 3, 1, 10, 0, 0, 60)}, 0, -1, formats);  // an empty range
  ASSERT_EQ(g.Rows(), 1u);
  // Row 1 lies past the end, since the header at row 0 is the one row there is. The copy must
  // neither read that row nor fall back to the header.
  g.SetSelection(1, 1, 0, 5);
  EXPECT_EQ(GridSelectionText(g), "");
  EXPECT_EQ(g.Cell(0, 0), "Starting Time");
}

TEST(ClipboardText, StatisticsPageAsCaptionAndValueLines) {
  StatisticsTexts t;
  t.periodStart = "1998-03-01";
  t.periodEnd = "1998-03-31";
  t.longestStart = "a";
  t.longestEnd = "b";
  t.longestMinutes = "62";
  t.shortestStart = "c";
  t.shortestEnd = "d";
  // An empty number of minutes loses its unit too: the line ends after the tab, without " min".
  t.shortestMinutes = "";
  t.averageMinutes = "1.5";
  t.sessions = "2";
  // The seven counters hold different digits, so two swapped lines would show. The page's order is
  // not the one they are set in: overrun (4) comes before timeout (2).
  t.crcErrors = "1";
  t.timeoutErrors = "2";
  t.alignmentErrors = "3";
  t.overrunErrors = "4";
  t.framingErrors = "5";
  t.bufferOverrunErrors = "6";
  t.incompletePackets = "7";
  EXPECT_EQ(StatisticsPageText(t),
            "Time period:\t1998-03-01\t1998-03-31\r\n"
            "Longest Connection:\ta\tb\t62 min\r\n"
            "Shortest Connection:\tc\td\t\r\n"
            "Average Connection Time:\t1.5 min\r\n"
            "Number of Sessions:\t2\r\n"
            "CRC Errors\t1\r\n"
            "Overrun Errors\t4\r\n"
            "Timeout Errors\t2\r\n"
            "Framing Errors\t5\r\n"
            "Alignment Errors\t3\r\n"
            "Buffer Overrun Errors\t6\r\n"
            "Incomplete Packets\t7\r\n");
}

TEST(CopyCommand, CopiesFromThePageInFront) {
  const FixedRegionalFormats formats(".");
  Grid logGrid = LogGrid(formats);
  logGrid.SelectFromView(1, 2, 0, 5);
  Grid summaryGrid(7, 8);
  summaryGrid.SetRow(1);
  summaryGrid.SetText("March");
  summaryGrid.SelectFromView(1, 1, 0, 1);
  StatisticsTexts stats;
  stats.sessions = "2";
  // What each page gives Copy: the summary's and the log's selection, the whole
  // statistics page; nothing leaves the clipboard empty.
  const std::string logText = GridSelectionText(logGrid);
  struct Case {
    const char* page;
    // No value means that the page in front has nothing to copy, which still clears the clipboard.
    std::optional<std::string> text;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"summary", GridSelectionText(summaryGrid), {"clear", "set:March\t\t\r\n"}},
      {"statistics", StatisticsPageText(stats), {"clear", "set:" + StatisticsPageText(stats)}},
      {"log", logText, {"clear", "set:" + logText}},
      {"none", std::nullopt, {"clear"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    FakeClipboard clipboard;
    CopyToClipboard(c.text, clipboard);
    // Compares the whole list, so a missing clear, a second SetText or a clear after the text
    // would fail.
    EXPECT_EQ(clipboard.calls, c.calls);
  }
}
