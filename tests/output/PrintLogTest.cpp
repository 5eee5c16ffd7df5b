#include "output/PrintLog.h"

#include <gtest/gtest.h>

#include "app/core/StatusBar.h"
#include "output/PrintRange.h"
#include "support/RecordingPage.h"
#include "support/TextGaps.h"
#include "tests/views/ViewsFixture.h"
#include "views/Statistics.h"

namespace {
// Letter paper: 8.5 x 11 inches.
constexpr double kPageWidth = 12240, kPageHeight = 15840;

struct Placed {
  std::string text;
  double x, y;
};

struct Printout {
  FixedRegionalFormats formats{"."};
  RecordingPage page{kPageWidth, kPageHeight};
  PagePrinter printer{page};
  StatusBar statusBar;
  void Print(const SessionTable& table, std::int64_t first, std::int64_t last) {
    PrintLog(printer, table, first, last, statusBar, formats);
  }
  std::vector<PageOp> TextsOfPage(int number) const {
    std::vector<PageOp> out;
    for (const PageOp& op : page.Only(PageOp::Text))
      if (op.page == number) out.push_back(op);
    return out;
  }
  // The session lines: texts in the first column that are dates.
  std::vector<PageOp> SessionLines() const {
    std::vector<PageOp> out;
    for (const PageOp& op : page.Only(PageOp::Text))
      if (op.x1 == kPageWidth * 0.05 && op.text.rfind("19", 0) == 0) out.push_back(op);
    return out;
  }
};

SessionTable Sessions(int n, std::optional<Money> serv = Money{1250}) {
  SessionTable t;
  for (int i = 0; i < n; ++i) {
    t.push_back(Session(1998, 1 + i / 28 % 12, 1 + i % 28, 10, 0, 0, 3725, Money{2083}, serv));
    t.back().transmitted = 1234;
    t.back().received = 56789;
  }
  return t;
}
}  // namespace

TEST(PrintLog, OneSessionPage) {
  Printout p;
  p.Print(Sessions(1), 0, 0);
  // Line heights: 165 in the printer's own 8.25 points, 360 for the title, 200 for the rest.
  const std::vector<Placed> expected = {
      {"1", kPageWidth / 2 - 2 * 82.5, 0},
      {"Internet Usage Log", (kPageWidth - 18 * 180) / 2, 495},
      {"Transmitted", 6732, 1080},
      {"Received", 7956, 1080},
      {"Communic.", 9424.8, 1080},
      {"Service", 10648.8, 1080},
      {"Connection Up ", 612, 1280},
      {"Connection Down", 3060, 1280},
      {"Length", 5508, 1280},
      {"Bytes", 6732, 1280},
      {"Bytes", 7956, 1280},
      {"Costs", 9424.8, 1280},
      {"Costs", 10648.8, 1280},
      {"1998-01-01 10:00:00", 612, 1530},
      {"1998-01-01 11:02:05", 3060, 1530},
      {"1:02:05", 5508, 1530},
      {" 1234", 6732, 1530},
      {" 56789", 7956, 1530},
      {"0.21", 9424.8, 1530},
      {"0.12", 10648.8, 1530},
      {"Sum: 1998-01-01 10:00:00  -  1998-01-01 11:02:05", 612, 1930},
      // The period ends 96 twips before the length column, closer than the gap
      // of a digit: the totals take the next line.
      {"62 min", 5508, 2130},
      {"1.2 Kb", 6732, 2130},
      {"56.8 Kb", 7956, 2130},
      {"0.21", 9424.8, 2130},
      {"0.12", 10648.8, 2130},
  };
  const std::vector<PageOp> texts = p.page.Only(PageOp::Text);
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_DOUBLE_EQ(texts[i].x1, expected[i].x);
    EXPECT_DOUBLE_EQ(texts[i].y1, expected[i].y);
  }
  EXPECT_EQ(texts[0].font, FontSpec{});  // the page number comes before any font is set
  EXPECT_EQ(texts[1].font, (FontSpec{"Arial", 18, true}));
  EXPECT_EQ(texts[2].font, (FontSpec{"Arial", 10, false}));

  const std::vector<PageOp> lines = p.page.Only(PageOp::Line);
  ASSERT_EQ(lines.size(), 3u);
  const double ys[] = {1055, 1505, 1730};
  const int widths[] = {2, 1, 1};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(lines[i].x1, kPageWidth * 0.05);
    EXPECT_DOUBLE_EQ(lines[i].x2, kPageWidth);
    EXPECT_DOUBLE_EQ(lines[i].y1, ys[i]);
    EXPECT_DOUBLE_EQ(lines[i].y2, ys[i]);
    EXPECT_EQ(lines[i].width, widths[i]);
  }
  ASSERT_EQ(p.page.ops.back().kind, PageOp::EndDoc);
  EXPECT_TRUE(p.page.Only(PageOp::NewPage).empty());
}

TEST(PrintLog, PagesBreakBelowNinetyPercentWithoutHeadings) {
  Printout p;
  p.Print(Sessions(200), 0, 199);
  // Page 1 lines start at 1530 and page 2 and 3 lines at 600 (page number and two
  // empty lines); a page is full once a line ends below 0.9 kPageHeight = 14256:
  // page 1 holds 64 lines (1530 + 64 * 200 > 14256), page 2 and 3 hold 69.
  const std::vector<PageOp> lines = p.SessionLines();
  ASSERT_EQ(lines.size(), 200u);
  int counts[4] = {};
  for (const PageOp& op : lines) {
    ASSERT_LE(op.page, 3);
    ++counts[op.page];
    EXPECT_LE(op.y1, 0.9 * kPageHeight);
  }
  EXPECT_EQ(counts[1], 64);
  EXPECT_EQ(counts[2], 69);
  EXPECT_EQ(counts[3], 67);
  EXPECT_EQ(p.page.Only(PageOp::NewPage).size(), 2u);
  for (int page : {2, 3}) {
    SCOPED_TRACE(page);
    const std::vector<PageOp> texts = p.TextsOfPage(page);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, std::to_string(page));
    EXPECT_DOUBLE_EQ(texts[0].x1, kPageWidth / 2 - 2 * 100);  // in Arial 10 now
    EXPECT_EQ(texts[0].y1, 0);
    EXPECT_EQ(texts[1].y1, 600);
    for (const PageOp& op : texts) {
      EXPECT_NE(op.text, "Connection Up ");
      EXPECT_NE(op.text, "Internet Usage Log");
    }
  }
  // The sum line follows the last session on the last page.
  const std::vector<PageOp> last = p.TextsOfPage(3);
  EXPECT_EQ(last[last.size() - 6].text.rfind("Sum: ", 0), 0u);
  EXPECT_DOUBLE_EQ(last[last.size() - 6].y1, lines.back().y1 + 400);
}

TEST(PrintLog, StatusBarRunsOverThePrintedRangeAndEndsEmpty) {
  Printout p;
  std::vector<std::int32_t> values;
  p.page.onText = [&] {
    if (values.empty() || values.back() != p.statusBar.Value()) values.push_back(p.statusBar.Value());
  };
  p.Print(Sessions(80), 40, 59);
  EXPECT_EQ(p.statusBar.Text(), "Printing log...");
  EXPECT_EQ(p.statusBar.Min(), 40);
  EXPECT_EQ(p.statusBar.Max(), 59);
  EXPECT_EQ(p.statusBar.Value(), 40);  // 0 raised to Min: the bar is empty
  std::vector<std::int32_t> expected = {0};
  for (int i = 40; i <= 59; ++i) expected.push_back(i);
  EXPECT_EQ(values, expected);
  EXPECT_EQ(p.SessionLines().size(), 20u);
  EXPECT_EQ(p.SessionLines().front().text, DateAndTime(Sessions(80)[40].startTime, p.formats));
}

TEST(PrintLog, ServiceCostsSwitchedOffPrintNothingInTheirColumn) {
  Printout p;
  p.Print(Sessions(3, std::nullopt), 0, 2);
  int commCells = 0;
  for (const PageOp& op : p.page.Only(PageOp::Text)) {
    if (op.x1 == kPageWidth * 0.87) {
      EXPECT_TRUE(op.text == "Service" || op.text == "Costs") << op.text;  // only the headings
    }
    if (op.x1 == kPageWidth * 0.77 && op.text == "0.21") ++commCells;
  }
  EXPECT_EQ(commCells, 3);
}

TEST(PrintLog, RangeWithoutSessionsPrintsTitleAndHeadingsOnly) {
  for (auto [first, last] : {std::pair<std::int64_t, std::int64_t>{1, 0}, {5, 7}}) {
    Printout p;
    p.Print(Sessions(2), first, last);
    EXPECT_TRUE(p.SessionLines().empty());
    for (const PageOp& op : p.page.Only(PageOp::Text)) EXPECT_NE(op.text.rfind("Sum:", 0), 0u);
    EXPECT_EQ(p.page.Only(PageOp::Line).size(), 3u);
    EXPECT_EQ(p.page.Only(PageOp::EndDoc).size(), 1u);
  }
}

TEST(PrintRange, PeriodShownOrWholeLog) {
  const SessionTable t = Sessions(100);
  EXPECT_EQ(ChoosePrintRange(SelectionRange{40, 59, true}, t), (PrintRange{40, 59}));
  EXPECT_EQ(ChoosePrintRange(SelectionRange{40, 59, false}, t), (PrintRange{0, 99}));
  EXPECT_EQ(ChoosePrintRange(SelectionRange{40, 39, true}, t), (PrintRange{40, 39}));
}

TEST(PagePrinter, CrLfAndEndOfLineMoveToTheLeftEdgeOneLineDown) {
  RecordingPage page;
  PagePrinter printer(page);
  printer.SetFontSize(10);
  printer.SetCurrentX(500);
  printer.Print("ab\r\ncd", false);
  EXPECT_EQ(printer.CurrentX(), 200);
  EXPECT_EQ(printer.CurrentY(), 200);
  printer.Print("", true);
  EXPECT_EQ(printer.CurrentX(), 0);
  EXPECT_EQ(printer.CurrentY(), 400);
  const std::vector<PageOp> texts = page.Only(PageOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x1, 500);
  EXPECT_EQ(texts[1].x1, 0);
  EXPECT_EQ(texts[1].y1, 200);
  printer.NewPage();
  EXPECT_EQ(printer.Page(), 2);
  EXPECT_EQ(printer.CurrentY(), 0);
}

TEST(PrintLog, TotalsMoveBelowAPeriodTooLongForItsColumn) {
  // At 10 points a character is 100 twips: "Sum: " and the period are 48 characters.
  struct Case {
    double width;
    double down;  // of the totals below the period
  };
  // On 10000 twips the period ends at 500 + 4800, past the length column at 4500;
  // on letter paper at 612 + 4800, less than a digit (100) before it at 5508; on
  // 10 inches at 720 + 4800, well before it at 6480.
  for (const Case c : {Case{10000, 200}, Case{kPageWidth, 200}, Case{14400, 0}}) {
    SCOPED_TRACE(c.width);
    Printout p;
    p.page = RecordingPage(c.width, kPageHeight);
    p.Print(Sessions(2), 0, 1);
    const std::vector<PageOp> texts = p.page.Only(PageOp::Text);
    const PageOp& span = texts[texts.size() - 6];
    const PageOp& duration = texts[texts.size() - 5];
    ASSERT_EQ(span.text, "Sum: 1998-01-01 10:00:00  -  1998-01-02 11:02:05");
    EXPECT_EQ(duration.text, "124 min");
    EXPECT_DOUBLE_EQ(duration.x1, c.width * 0.45);
    EXPECT_DOUBLE_EQ(duration.y1, span.y1 + c.down);
  }
}

// Every column holds its widest text with a blank to spare, on any paper:
// 10-digit counts, dates of two-digit days and hours, totals of millions of Mb.
class PrintLogPaper : public ::testing::TestWithParam<double> {};

TEST_P(PrintLogPaper, NoTextRunsIntoTheNextColumn) {
  const double width = GetParam();
  Printout p;
  p.page = RecordingPage(width, kPageHeight);
  SessionTable t;
  for (int i = 0; i < 2000; ++i) {
    t.push_back(Session(1998, 12, 28, 22, 47, 38, 35999, Money{99'999'999}, Money{99'999'999}));
    t.back().transmitted = t.back().received = 2147483647;
  }
  p.Print(t, 0, 1999);
  std::vector<PlacedText> placed;
  for (const PageOp& op : p.page.Only(PageOp::Text))
    placed.push_back({op.page, op.x1, op.y1, static_cast<double>(op.text.size()) * op.font.points * 10,
                      op.font.points * 10, op.text});
  const std::vector<std::string> crowded = CrowdedTexts(placed);
  EXPECT_TRUE(crowded.empty()) << crowded.size() << " like " << (crowded.empty() ? "" : crowded.front());

  // Headings, cells and totals of one column start at one place.
  const std::vector<PageOp> texts = p.page.Only(PageOp::Text);
  const auto x = [&](const std::string& text, int nth) {
    for (const PageOp& op : texts)
      if (op.text == text && nth-- == 0) return op.x1;
    return -1.0;
  };
  EXPECT_EQ(x("Received", 0), x(" 2147483647", 1));
  EXPECT_EQ(x("Received", 0), x("4294967.3 Mb", 1));
  EXPECT_EQ(x("Service", 0), x("Costs", 1));
  EXPECT_GE(x("Received", 0), 0.65 * width);
}

INSTANTIATE_TEST_SUITE_P(LetterA4A5, PrintLogPaper, ::testing::Values(12240.0, 11906.0, 8391.0));
