// dialtally-report's --spreadsheet: sessions and monthly in the form the locale's
// spreadsheet opens, and the plain output left as it is.
#include <gtest/gtest.h>

#include "support/CsvReader.h"
#include "support/ReportRunner.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"

namespace {

// The result of MakeDateTime is dereferenced unchecked, so the date has to exist. The value is
// left at 0 for up and down events and holds the count for byte events.
LogEvent Event(int y, int mo, int d, int h, int mi, int s, EventCode code, std::int32_t value = 0) {
  return LogEvent{*MakeDateTime(y, mo, d, h, mi, s), code, value};
}

// Two connections of January 1998 and one of February, priced at 0.05 a
// connection and 0.1 a minute, with a flat charge of 25 a month.
struct Log {
  TempDir dir;
  Log() {
    // The second connection's 61 s bring a fraction into January: 0.05 + 61/60 minutes at 0.1 is
    // 0.1517, which with the first one's 1.05 gives 1.2017, while 661 s show as 11 minutes. Only
    // the first connection has byte events, placed before its down event, so January's totals are
    // its 1000 and 3000.
    WriteSessionLog(dir / "SesLog.log",
                    {Event(1998, 1, 5, 10, 0, 0, EV_IPCP_UP), Event(1998, 1, 5, 10, 10, 0, EV_BYTES_TRANSMITTED, 1000),
                     Event(1998, 1, 5, 10, 10, 0, EV_BYTES_RECEIVED, 3000), Event(1998, 1, 5, 10, 10, 0, EV_IPCP_DOWN),
                     Event(1998, 1, 20, 20, 0, 0, EV_IPCP_UP), Event(1998, 1, 20, 20, 1, 1, EV_IPCP_DOWN),
                     Event(1998, 2, 3, 9, 0, 0, EV_IPCP_UP), Event(1998, 2, 3, 9, 30, 0, EV_IPCP_DOWN)});
    // With bServCosts False the monthly rows still carry the 25 under serv_cost, while session
    // rows leave that column blank. The amounts are written with a point whatever locale the run
    // uses.
    WriteFile(dir / "Tallexer.ini",
              "[Costs]\nsVersion=1.70\nbCommCosts=True\nvCommConnect=\"0.05\"\nvCommRate1=\"0.1\"\nvCommRate2=\"0.1\"\n"
              "vCommRate3=\"0.1\"\nbServCosts=False\nvServFlatMonth=\"25.00\"\n");
  }
  // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine running the
  // tests does not reach the output.
  ReportOutput Run(const std::string& locale, const std::string& command) const {
    return RunReport("LC_ALL=" + locale,
                     "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' " + command);
  }
};

// The first lines of the output.
std::string Head(const std::string& text, int lines) {
  std::size_t end = 0;
  // Passes after the first start one past the newline just found, hence the (i > 0). Two lines of
  // "a\nb\nc" move end to 1 and then to 3.
  for (int i = 0; i < lines && end != std::string::npos; ++i) end = text.find('\n', end + (i > 0));
  // Text with too few newlines comes back whole; npos is passed on unchanged because npos + 1
  // would wrap to 0 and return nothing.
  return text.substr(0, end == std::string::npos ? end : end + 1);
}

}  // namespace

TEST(ReportSpreadsheet, EachLocaleGetsItsSeparatorAndDecimalPoint) {
  struct Case {
    const char* locale;
    std::string monthly, sessions;  // header and first row, by hand
  };
  const std::string pointedMonthly =
      "period_start,period_end,label,usage_minutes,comm_cost,serv_cost,sum,transmitted,received\n"
      "1998-01-01,1998-01-31,January 1998,11,1.2017,25.0000,26.2017,1000,3000\n";
  // The comma is now the decimal sign, so the semicolon separates. Dates keep their form, and 1000
  // and 3000 get no thousands separator.
  const std::string commaedMonthly =
      "period_start;period_end;label;usage_minutes;comm_cost;serv_cost;sum;transmitted;received\n"
      "1998-01-01;1998-01-31;January 1998;11;1,2017;25,0000;26,2017;1000;3000\n";
  const std::string pointedSessions =
      "index,start,end,length,seconds,transmitted,received,comm_cost,serv_cost,crc,timeout,alignment,overrun,"
      "framing,buffer_overrun,incomplete\n"
      "0,1998-01-05 10:00:00,1998-01-05 10:10:00,0:10:00,600,1000,3000,1.0500,,0,0,0,0,0,0,0\n";
  const std::string commaedSessions =
      "index;start;end;length;seconds;transmitted;received;comm_cost;serv_cost;crc;timeout;alignment;overrun;"
      "framing;buffer_overrun;incomplete\n"
      "0;1998-01-05 10:00:00;1998-01-05 10:10:00;0:10:00;600;1000;3000;1,0500;;0;0;0;0;0;0;0\n";
  const Case cases[] = {{"C", pointedMonthly, pointedSessions},
                        {"en_US.UTF-8", pointedMonthly, pointedSessions},
                        {"en_GB.UTF-8", pointedMonthly, pointedSessions},
                        {"de_DE.UTF-8", commaedMonthly, commaedSessions},
                        {"fr_FR.UTF-8", commaedMonthly, commaedSessions}};
  const Log log;
  const ReportOutput plainMonthly = log.Run("C", "monthly");
  const ReportOutput plainSessions = log.Run("C", "sessions");
  // These two runs are the yardstick for the byte comparisons in the loop, so a failure has to
  // stop the test here.
  ASSERT_EQ(plainMonthly.status, 0);
  ASSERT_EQ(plainSessions.status, 0);
  EXPECT_EQ(Head(plainMonthly.out, 2), pointedMonthly);
  EXPECT_EQ(Head(plainSessions.out, 2), pointedSessions);
  for (const Case& c : cases) {
    const ReportOutput monthly = log.Run(c.locale, "monthly --spreadsheet");
    // The range opens before the first connection, of 5 January, so the first row stays the same
    // as without --from.
    const ReportOutput sessions = log.Run(c.locale, "sessions --spreadsheet --from 1998-01-01");
    EXPECT_EQ(monthly.status, 0) << c.locale;
    EXPECT_EQ(sessions.status, 0) << c.locale;
    EXPECT_EQ(Head(monthly.out, 2), c.monthly) << c.locale;
    EXPECT_EQ(Head(sessions.out, 2), c.sessions) << c.locale;
    // Without the option the output is the program's own, the same bytes everywhere.
    EXPECT_EQ(log.Run(c.locale, "monthly").out, plainMonthly.out) << c.locale;
    EXPECT_EQ(log.Run(c.locale, "sessions").out, plainSessions.out) << c.locale;
  }
}

TEST(ReportSpreadsheet, ASpreadsheetReadsEveryRowWhole) {
  const Log log;
  const ReportOutput monthly = log.Run("de_DE.UTF-8", "monthly --spreadsheet");
  ASSERT_EQ(monthly.status, 0);
  const auto rows = ReadCsv(monthly.out, ';');
  // The header, two months and the averages. Rows 2 and 3 are indexed below, so a wrong count must
  // end the test first.
  ASSERT_EQ(rows.size(), 4u) << monthly.out;
  for (const auto& row : rows) EXPECT_EQ(row.size(), 9u);
  // February: 0.05 + 30 minutes at 0.1 = 3.05, and the flat charge.
  EXPECT_EQ(rows[2], (std::vector<std::string>{"1998-02-01", "1998-02-28", "February 1998", "30", "3,0500", "25,0000",
                                               "28,0500", "0", "0"}));
  EXPECT_EQ(rows[3].at(0), "AVERAGES");
  EXPECT_EQ(rows[3].at(4), "2,1258");  // (1.2017 + 3.05) / 2, halves to even
}

TEST(ReportSpreadsheet, BelongsToSessionsAndMonthlyOnly) {
  const Log log;
  for (const char* command : {"stats --spreadsheet", "forecast --spreadsheet", "import --spreadsheet"})
    EXPECT_EQ(log.Run("C", command).status, 2) << command;
}
