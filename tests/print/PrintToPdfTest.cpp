#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include <QPrintDialog>
#include <QPrinter>

#include "output/ui/PrintCommand.h"
#include "output/ui/PrintLogOn.h"
#include "support/TempDir.h"
#include "tests/views/ViewsFixture.h"

namespace {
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
    t.push_back(Session(1998, 1 + i / 28, 1 + i % 28, 10, 0, 0, 3725, Money{2083}, Money{1250}));
    t.back().lTransmitted = 1234;
    t.back().lReceived = 56789;
  }
  return t;
}
}  // namespace

TEST(PrintToPdf, TitleHeadingsSessionsAndSumLine) {
  TempDir dir;
  const std::string pdf = dir / "log.pdf";
  const FixedRegionalFormats formats(".");
  clsStatBar statusBar;
  ASSERT_TRUE(PrintLogToPdf(pdf, Sessions(80), 0, 79, statusBar, formats));
  const std::string text = Output("pdftotext -layout '" + pdf + "' -");
  ASSERT_FALSE(text.empty()) << "pdftotext (poppler-utils) is needed";
  for (const char* expected : {"Internet Usage Log", "Transmitted", "Received", "Communic.", "Service",
                               "Connection Up", "Connection Down", "Length", "Bytes", "Costs",
                               "1998-01-01 10:00:00", "1998-03-24 11:02:05", " 1234", "56789", "0.21", "0.12",
                               "Sum: 1998-01-01 10:00:00", "4966 min", "98.7 Kb", "4.5 Mb", "16.66", "10.00"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  // Two pages; the second begins with its number and has no headings.
  const std::size_t feed = text.find('\f');
  ASSERT_NE(feed, std::string::npos);
  const std::string second = text.substr(feed + 1);
  EXPECT_EQ(second.find_first_not_of(" \n"), second.find('2'));
  EXPECT_EQ(second.find("Connection Up"), std::string::npos);
  EXPECT_NE(second.find("Sum:"), std::string::npos);
  EXPECT_EQ(statusBar.Value(), 0);
  EXPECT_EQ(statusBar.Max(), 79);
}

TEST(PrintToPdf, UnwritableFileIsAFailureButTheRangeIsStillWalked) {
  TempDir dir;
  const FixedRegionalFormats formats(".");
  clsStatBar statusBar;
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
