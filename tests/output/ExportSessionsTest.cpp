/*
 * Checks the export of sessions as CSV, from single fields to the file on disk. SessionsCsv turns
 * an inclusive range of the table into a header and one line a session, in a style that sets the
 * field separator, the decimal sign and the guarding of formulas. ExportForm chooses between the
 * plain style and the spreadsheet style of a locale, and the choice is kept in the settings.
 * ExportSessions writes that text to a path and reports a failure in a message box. The file tests
 * use a real temporary folder and take SessionsCsv as the expected content, so the exact bytes are
 * pinned by the tests before them.
 */
#include "output/ExportSessions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "output/CsvFields.h"
#include "output/CsvStyle.h"
#include "output/ExportForm.h"
#include "output/SessionsCsv.h"
#include "platform/MemorySettingsStore.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/qt/QtRegionalFormats.h"
#include "store/Durations.h"
#include "support/CsvReader.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"
#include "tests/views/ViewsFixture.h"

namespace {

// Sixteen columns in the plain form. The tests that read fields back by position count from index
// as 0, so comm_cost is 7 and framing is 13.
const std::string kHeader =
    "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,"
    "overrun,framing,buffer_overrun,incomplete\n";

// Rows chosen for their edges: a cost that is absent rather than zero, a negative amount smaller
// than a cent (-15 is -0.0015), a session running past midnight (61 seconds from 23:59:30), and a
// counter at the 16-bit maximum.
SessionTable Table() {
  SessionTable t = {Session(1998, 3, 1, 10, 0, 0, 3725, Money{2083}), Session(1998, 3, 2, 9, 5, 0, 65),
                    Session(1998, 3, 3, 23, 59, 30, 61, Money{-15})};
  t[0].transmitted = 1234;
  t[1].received = 99;
  t[1].servCost = Money{1234567};
  t[2].framingErrors = -2;
  t[2].incompletePackets = 32767;
  return t;
}

TEST(SessionsCsv, OneLineAConnectionOfTheRangeNumberedAsInTheLog) {
  const SessionTable t = Table();
  const std::string row0 = "0," + CsvField(t[0].startTime) + ',' + CsvField(t[0].endTime) + ',' +
                           LengthText(t[0]).value_or("") + ",3725,1234,0,0.2083,,0,0,0,0,0,0,0\n";
  // An absent cost is an empty field, while an absent count does not exist and shows as 0. Here
  // comm_cost is empty and serv_cost is 1234567 / 10000 = 123.4567.
  const std::string row1 = "1," + CsvField(t[1].startTime) + ',' + CsvField(t[1].endTime) + ',' +
                           LengthText(t[1]).value_or("") + ",65,0,99,,123.4567,0,0,0,0,0,0,0\n";
  const std::string row2 = "2,1998-03-03 23:59:30," + CsvField(t[2].endTime) + ',' + LengthText(t[2]).value_or("") +
                           ",61,0,0,-0.0015,,0,0,0,0,-2,0,32767\n";
  EXPECT_EQ(SessionsCsv(t, 0, 2), kHeader + row0 + row1 + row2);
  // The index is the row's place in the table, not in the export, so this range starts with 1.
  EXPECT_EQ(SessionsCsv(t, 1, 2), kHeader + row1 + row2);
  EXPECT_EQ(SessionsCsv(t, 1, 1), kHeader + row1);
  EXPECT_EQ(SessionsCsv(t, -5, 99), kHeader + row0 + row1 + row2);  // cut to the table
  EXPECT_EQ(SessionsCsv(t, 2, 1), kHeader);                         // an empty range
}

TEST(SessionsCsv, TheWidestFieldsComeOutWhole) {
  // Every field at its widest, in rows of their own and one after another.
  SessionRecord wide = Session(9999, 12, 31, 23, 59, 58, 1);
  // Set after the session was made with a length of one second, so its end stays within the year
  // 9999 while the number of seconds is at its widest.
  wide.lengthSeconds = INT32_MAX;
  wide.transmitted = INT64_MIN;
  wide.received = INT64_MAX;
  // The lowest 64-bit value has no positive counterpart, so the sign cannot be split off by
  // negating it in the same type.
  wide.commCost = Money{INT64_MIN};
  wide.servCost = Money{INT64_MAX};
  wide.crcErrors = wide.timeoutErrors = wide.alignmentErrors = wide.overrunErrors = wide.framingErrors =
      wide.bufferOverrunErrors = wide.incompletePackets = INT16_MIN;
  // Builds the expected line by joining strings without a length limit, so a field cut short or
  // run into its neighbour in SessionsCsv would differ.
  const auto row = [](std::int64_t index, const SessionRecord& r) {
    std::string text = std::to_string(index) + ',' + CsvField(r.startTime) + ',' + CsvField(r.endTime) + ',' +
                       LengthText(r).value_or("");
    // The braced list needs one element type, hence the widening of the 32-bit length.
    for (std::int64_t n : {std::int64_t{r.lengthSeconds}, r.transmitted, r.received}) text += ',' + std::to_string(n);
    text += ',' + CsvField(r.commCost) + ',' + CsvField(r.servCost);
    for (int i = 0; i < 7; ++i) text += ",-32768";
    return text + '\n';
  };
  SessionTable t = {wide, wide, wide};
  t[1].endTime.reset();  // still open: no length text
  t[1].lengthSeconds = 0;
  EXPECT_EQ(SessionsCsv(t, 0, 2), kHeader + row(0, t[0]) + row(1, t[1]) + row(2, t[2]));
  // The length text follows lengthSeconds and not the two times: 2147483647 = 596523 * 3600 + 14 *
  // 60 + 7. Hours are not folded into days.
  EXPECT_EQ(LengthText(t[0]), "596523:14:07");
}

// The spreadsheet form of each locale, by hand: the header and the first two rows.
// Dates stay year-month-day, which every locale's spreadsheet reads as a date.
TEST(SessionsCsv, TheSpreadsheetFormFollowsTheLocalesDecimalSeparator) {
  struct Case {
    const char* locale;
    std::string lines;
  };
  const std::string pointed =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,overrun,"
      "framing,buffer_overrun,incomplete\n"
      "0,1998-03-01 10:00:00,1998-03-01 11:02:05,1:02:05,3725,1234,0,0.2083,,0,0,0,0,0,0,0\n"
      "1,1998-03-02 09:05:00,1998-03-02 09:06:05,0:01:05,65,0,99,,123.4567,0,0,0,0,0,0,0\n";
  // A decimal comma takes the comma away as separator, so fields are split by semicolons: 0.2083
  // becomes 0,2083 without needing quotes.
  const std::string commaed =
      "index;start;end;length;seconds;transmitted;received;comm_cost;serv_cost;crc;timeout;alignment;overrun;"
      "framing;buffer_overrun;incomplete\n"
      "0;1998-03-01 10:00:00;1998-03-01 11:02:05;1:02:05;3725;1234;0;0,2083;;0;0;0;0;0;0;0\n"
      "1;1998-03-02 09:05:00;1998-03-02 09:06:05;0:01:05;65;0;99;;123,4567;0;0;0;0;0;0;0\n";
  const Case cases[] = {{"C", pointed}, {"en_US", pointed}, {"en_GB", pointed}, {"de_DE", commaed}, {"fr_FR", commaed}};
  for (const Case& c : cases) {
    // Names the locale outright, so the result does not depend on the settings of the machine
    // running the test.
    const QtRegionalFormats formats{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(SessionsCsv(Table(), 0, 1, ExportStyle(ExportForm::Spreadsheet, formats)), c.lines) << c.locale;
    // The plain form is the same bytes whatever the locale.
    EXPECT_EQ(SessionsCsv(Table(), 0, 1, ExportStyle(ExportForm::Plain, formats)), pointed) << c.locale;
  }
}

TEST(SessionsCsv, ASpreadsheetReadsEveryFieldBackWithItsDecimalComma) {
  const SessionTable t = Table();
  const auto rows = ReadCsv(SessionsCsv(t, 0, 2, SpreadsheetCsv(",")), ';');
  ASSERT_EQ(rows.size(), 4u);
  // A decimal comma or an empty cost that shifted the columns would change this count.
  for (const auto& row : rows) EXPECT_EQ(row.size(), 16u);
  // Row 0 of the result is the header, so table row 0 is found at 1.
  EXPECT_EQ(rows[1][7], "0,2083");
  EXPECT_EQ(rows[2][8], "123,4567");
  EXPECT_EQ(rows[3][7], "-0,0015");  // a negative amount stays a number
  EXPECT_EQ(rows[3][1], "1998-03-03 23:59:30");
  EXPECT_EQ(rows[3][13], "-2");  // framing
  EXPECT_EQ(rows[3][15], "32767");
}

// Text fields: quoted where they hold the separator, a quote or a line break;
// for a spreadsheet, led by an apostrophe where they would start a formula.
TEST(CsvText, QuotesWhatWouldSplitAFieldAndKeepsFormulasText) {
  struct Case {
    const char* text;
    std::string plain, spreadsheet;  // the field as written: the plain form, a locale with a decimal comma
  };
  // clang-format off
  const Case cases[] = {
      {"May 1998",                  "May 1998",                      "May 1998"},
      {"20 Dec 1997 - 19 Jan 1998", "20 Dec 1997 - 19 Jan 1998",     "20 Dec 1997 - 19 Jan 1998"},
      {"a,b",                       "\"a,b\"",                       "a,b"},
      {"a;b",                       "a;b",                           "\"a;b\""},
      {"say \"hi\"",                "\"say \"\"hi\"\"\"",              "\"say \"\"hi\"\"\""},
      {"two\nlines",                "\"two\nlines\"",                "\"two\nlines\""},
      {"cr\r",                      "\"cr\r\"",                      "\"cr\r\""},
      {"=SUM(A1:A9)",               "=SUM(A1:A9)",                   "'=SUM(A1:A9)"},
      {"+49 30 1234",               "+49 30 1234",                   "'+49 30 1234"},
      {"-1+1",                      "-1+1",                          "'-1+1"},
      {"@cmd",                      "@cmd",                          "'@cmd"},
      {"=1;2",                      "=1;2",                          "\"'=1;2\""},
      {"x=1",                       "x=1",                           "x=1"},
      {"",                          "",                              ""},
  };
  // clang-format on
  const CsvStyle spreadsheet = SpreadsheetCsv(",");
  for (const Case& c : cases) {
    // The plain form leaves formulas as they are and quotes for the comma. The spreadsheet form
    // quotes for the semicolon, so "a,b" and "a;b" swap roles.
    EXPECT_EQ(CsvText(c.text, kPlainCsv), c.plain) << c.text;
    // The apostrophe goes in before the quoting: =1;2 becomes '=1;2 and is then quoted as a whole.
    // The other way round it would stand outside the quotes.
    EXPECT_EQ(CsvText(c.text, spreadsheet), c.spreadsheet) << c.text;
  }
  // A line of all of them reads back as the texts, the apostrophes aside.
  std::vector<std::string> fields, texts;
  for (const Case& c : cases) {
    fields.push_back(CsvText(c.text, spreadsheet));
    // The apostrophe is part of the field and comes back when read, unlike the quotes. Looking for
    // one is enough to tell the guarded cases, because none of the texts contains an apostrophe of
    // its own.
    texts.push_back(c.spreadsheet.find('\'') == std::string::npos ? c.text : '\'' + std::string(c.text));
  }
  // CsvLine joins fields that are already encoded. The last one is empty, so this also shows that
  // a trailing empty field is not dropped.
  const auto rows = ReadCsv(CsvLine(fields, spreadsheet), ';');
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], texts);
}

TEST(ExportForm, TheChoiceIsRememberedAndAFileWithoutItStaysAsItWas) {
  MemorySettingsStore settings;
  // Settings without the entry mean the plain form.
  EXPECT_EQ(LoadExportForm(settings), ExportForm::Plain);
  SaveExportForm(settings, ExportForm::Plain);
  EXPECT_TRUE(settings.sections.empty());  // nothing chosen yet that differs
  SaveExportForm(settings, ExportForm::Spreadsheet);
  EXPECT_EQ(settings.sections["Export"]["sCsvForm"], "spreadsheet");
  EXPECT_EQ(LoadExportForm(settings), ExportForm::Spreadsheet);
  // Going back to the default has to replace the stored "spreadsheet". Skipping the write because
  // the value is the default, as for empty settings above, would leave the old choice in force.
  SaveExportForm(settings, ExportForm::Plain);
  EXPECT_EQ(LoadExportForm(settings), ExportForm::Plain);
  // An unknown value is read as the plain form rather than as an error.
  settings.sections["Export"]["sCsvForm"] = "something newer";
  EXPECT_EQ(LoadExportForm(settings), ExportForm::Plain);
}

// GoogleTest makes a new fixture for each test, so the folder and the list of shown boxes start
// empty. The folder is declared first and therefore destroyed last.
struct ExportFixture : testing::Test {
  TempDir dir;
  PosixFileSystem fs;
  ScriptedBoxes boxes;
  SessionTable table = Table();
};

TEST_F(ExportFixture, ReplacesAFileWithTheRangeAsOneWhole) {
  const std::string path = dir / "out.csv";
  // Much longer than the export, so writing over the old file without cutting it would leave a
  // tail of x behind.
  WriteFile(path, std::string(10000, 'x'));
  EXPECT_TRUE(ExportSessions(fs, boxes, path, table, PrintRange{1, 2}));
  EXPECT_EQ(ReadFile(path), SessionsCsv(table, 1, 2));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

TEST_F(ExportFixture, SavesTheSpreadsheetFormWhenAskedFor) {
  const std::string path = dir / "out.csv";
  EXPECT_TRUE(ExportSessions(fs, boxes, path, table, PrintRange{0, 2}, SpreadsheetCsv(",")));
  EXPECT_EQ(ReadFile(path), SessionsCsv(table, 0, 2, SpreadsheetCsv(",")));
  // Guards the line above: if the style were ignored on both sides, the two texts would still be
  // equal there.
  EXPECT_NE(ReadFile(path), SessionsCsv(table, 0, 2));
}

TEST_F(ExportFixture, AFileThatCannotBeWrittenIsReportedAndWhatWasThereStays) {
  struct Case {
    std::string path;
    const char* reason;
  };
  // The folder is given a content of its own, so that the check at the end can tell whether it was
  // left alone or replaced.
  std::filesystem::create_directories(dir / "folder/inside");
  const Case cases[] = {
      {dir / "missing/out.csv", "The folder does not exist."},
      {dir / "folder", "The file could not be written."},  // a folder with that name
  };
  for (const Case& c : cases) {
    // The fixture is shared by both cases, and the count below is for one export.
    boxes.shown.clear();
    EXPECT_FALSE(ExportSessions(fs, boxes, c.path, table, PrintRange{0, 2})) << c.path;
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Lines of the message are parted by a bare CR, and the path appears exactly as it was passed
    // in.
    EXPECT_EQ(boxes.shown[0].text, "The connections could not be saved as\r" + c.path + "\r\r" + c.reason);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder/inside"));
  // The export must not create a missing folder on its way to failing.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
  // The one entry counted is the folder made above.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

}  // namespace
