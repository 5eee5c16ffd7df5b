/*
 * Prints session logs to real PDF files and checks the layout, the text and the progress shown.
 * The layout test puts a MeasuringPage between PagePrinter and the Qt page, so each text is
 * recorded with its true width and then forwarded. The content test reads the finished file back
 * through the external pdftotext program. The remaining tests cover an output path that cannot be
 * written and the options offered by the print dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QPrintDialog>
#include <QPrinter>

#include "app/core/StatusBar.h"
#include "output/PrintLog.h"
#include "output/ui/PrintCommand.h"
#include "output/ui/PrintLogOn.h"
#include "platform/qt/gui/QtPrinterPage.h"
#include "support/TempDir.h"
#include "support/TextGaps.h"
#include "tests/views/ViewsFixture.h"

namespace {
// Runs a shell command and returns its standard output; the pointer's deleter closes the pipe on
// every path. A command that cannot be started gives an empty string, as does one that prints
// nothing.
std::string Output(const std::string& command) {
  std::string out;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  char buf[4096];
  while (const std::size_t n = fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
  return out;
}

SessionTable Sessions(int n) {
  SessionTable t;
  for (int i = 0; i < n; ++i) {
    // Using 28 days for each month keeps every date valid: i = 79 gives month 1 + 2 and day 1 +
    // 23, 1998-03-24. The 3725 seconds are 1:02:05, so each session ends at 11:02:05. More than
    // 336 sessions would run past December.
    t.push_back(Session(1998, 1 + i / 28, 1 + i % 28, 10, 0, 0, 3725, Money{2083}, Money{1250}));
    t.back().transmitted = 1234;
    t.back().received = 56789;
  }
  return t;
}
// The printer's pages, noting where each text went and how wide it is in the
// font it was printed in.
class MeasuringPage final : public PageSurface {
 public:
  // Keeps only a reference, so the wrapped page must outlive this one.
  explicit MeasuringPage(PageSurface& page) : page_(page) {}
  double PaperWidth() const override { return page_.PaperWidth(); }
  double PaperHeight() const override { return page_.PaperHeight(); }
  void SetFont(const FontSpec& font) override { page_.SetFont(font); }
  double TextWidth(std::string_view text) override { return page_.TextWidth(text); }
  double LineHeight() override { return page_.LineHeight(); }
  void Text(double x, double y, std::string_view text) override {
    // The widths must be taken now, while the font of this text is still set; after a later
    // SetFont they would come out differently.
    placed.push_back({pageNumber_, x, y, page_.TextWidth(text), page_.TextWidth(" "), std::string(text)});
    page_.Text(x, y, text);
  }
  void Line(double x1, double y1, double x2, double y2, int widthPixels) override {
    page_.Line(x1, y1, x2, y2, widthPixels);
  }
  void NewPage() override {
    ++pageNumber_;
    page_.NewPage();
  }
  bool EndDoc() override { return page_.EndDoc(); }

  std::vector<PlacedText> placed;

 private:
  PageSurface& page_;
  // Counted along with NewPage, so that texts at the same position on different pages can be told
  // apart.
  int pageNumber_ = 1;
};

}  // namespace

// In the fonts the printer really uses, each column holds its widest text with a
// blank to spare: 10-digit counts, two-digit days and hours, millions of Mb.
TEST(PrintToPdf, NoTextRunsIntoTheNextColumn) {
  // The two papers differ in width, and the columns must hold on both.
  for (const QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
    SCOPED_TRACE(QPageSize::name(paper).toStdString());
    TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir / "log.pdf"));
    printer.setPageSize(QPageSize(paper));
    QtPrinterPage pdf(printer);
    MeasuringPage page(pdf);
    PagePrinter pagePrinter(page);
    SessionTable t;
    for (int i = 0; i < 1800; ++i) {
      t.push_back(Session(1998, 12, 28, 22, 47, 38, 35999, Money{99'999'999}, Money{99'999'999}));
      // The largest signed 32-bit number. The sum over 1800 sessions is far beyond 32 bits, so it
      // also shows that the total does not wrap.
      t.back().transmitted = t.back().received = 2147483647;
    }
    const FixedRegionalFormats formats(".");
    StatusBar statusBar;
    PrintLog(pagePrinter, t, 0, 1799, statusBar, formats);
    ASSERT_TRUE(pdf.Ok());
    const std::vector<std::string> crowded = CrowdedTexts(page.placed);
    EXPECT_TRUE(crowded.empty()) << crowded.size() << " like " << (crowded.empty() ? "" : crowded.front());
    // 1800 times 2147483647 bytes is 3865470.6 million. Finding this text proves that the sum line
    // was printed and measured; without it, a run that placed no text at all would pass the check
    // above.
    EXPECT_NE(std::find_if(page.placed.begin(), page.placed.end(),
                           [](const PlacedText& p) { return p.text == "3865470.6 Mb"; }),
              page.placed.end());
  }
}

TEST(PrintToPdf, TitleHeadingsSessionsAndSumLine) {
  TempDir dir;
  const std::string pdf = dir / "log.pdf";
  const FixedRegionalFormats formats(".");
  StatusBar statusBar;
  ASSERT_TRUE(PrintLogToPdf(pdf, Sessions(80), 0, 79, statusBar, formats));
  // The final dash sends the text to standard output, and the quotes keep a path with blanks in
  // one piece.
  const std::string text = Output("pdftotext -layout '" + pdf + "' -");
  ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) is needed";
  // The sums come from 80 equal sessions: 80 x 3725 s is 4966 full minutes, 80 x 1234 bytes is
  // 98.7 Kb and 80 x 56789 bytes is 4.5 Mb, counted in thousands. Money{2083} prints as 0.21, but
  // 80 of them give 16.66, so the sum is built from the exact amounts and not from the rounded
  // ones.
  for (const char* expected : {"Internet Usage Log",
                               "Transmitted",
                               "Received",
                               "Communic.",
                               "Service",
                               "Connection Up",
                               "Connection Down",
                               "Length",
                               "Bytes",
                               "Costs",
                               "1998-01-01 10:00:00",
                               "1998-03-24 11:02:05",
                               " 1234",
                               "56789",
                               "0.21",
                               "0.12",
                               "Sum: 1998-01-01 10:00:00",
                               "4966 min",
                               "98.7 Kb",
                               "4.5 Mb",
                               "16.66",
                               "10.00"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // Two pages; the second begins with its number and has no headings.
  const std::size_t feed = text.find('\f');
  // pdftotext ends each page with a form feed, so what follows the first one is the second page.
  ASSERT_NE(feed, std::string::npos);
  const std::string second = text.substr(feed + 1);
  // The first character that is neither blank nor line end must be the page number 2.
  EXPECT_EQ(second.find_first_not_of(" \n"), second.find('2'));
  EXPECT_EQ(second.find("Connection Up"), std::string::npos);
  EXPECT_NE(second.find("Sum:"), std::string::npos);
  // The bar is back at its minimum after printing, while its maximum keeps the last index of the
  // range.
  EXPECT_EQ(statusBar.Value(), 0);
  EXPECT_EQ(statusBar.Max(), 79);
}

TEST(PrintToPdf, UnwritableFileIsAFailureButTheRangeIsStillWalked) {
  TempDir dir;
  const FixedRegionalFormats formats(".");
  StatusBar statusBar;
  // The directory "missing" does not exist and is not created. The range 2 to 4 includes both ends
  // and becomes the limits of the status bar even though nothing can be written.
  EXPECT_FALSE(PrintLogToPdf(dir / "missing/log.pdf", Sessions(5), 2, 4, statusBar, formats));
  EXPECT_EQ(statusBar.Min(), 2);
  EXPECT_EQ(statusBar.Max(), 4);
  EXPECT_EQ(statusBar.Value(), 2);
  EXPECT_EQ(statusBar.Text(), "Printing log...");
}

TEST(PrintDialog, KeepsPrintToFileAndOffersNoSelectionOrPageRange) {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  SetUpPrintDialog(dialog);
  EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintToFile));
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
}
