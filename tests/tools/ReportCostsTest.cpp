// dialtally-report prices the connections of a log with the settings file it is given,
// reading its numbers in the locale it runs under.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/ReportRunner.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"
#include "types/LogEvent.h"

namespace {

LogEvent Event(int year, int month, int day, int hour, int minute, int second, EventCode code, std::int32_t value = 0) {
  return LogEvent{*MakeDateTime(year, month, day, hour, minute, second), code, value};
}

constexpr int kStartColumn = 1, kLengthColumn = 3, kSecondsColumn = 4, kCommCostColumn = 7, kServCostColumn = 8;

// Two connections of 1998: Monday 10:15:30 for 125 s with 600,000 bytes sent and
// 900,000 received, and Saturday 23:50:30 for 1,200 s, into Sunday.
void WriteTwoConnections(const TempDir& dir) {
  WriteSessionLog(
      dir / "SesLog.log",
      {Event(1998, 3, 2, 10, 15, 30, EV_IPCP_UP), Event(1998, 3, 2, 10, 17, 35, EV_BYTES_TRANSMITTED, 600000),
       Event(1998, 3, 2, 10, 17, 35, EV_BYTES_RECEIVED, 900000), Event(1998, 3, 2, 10, 17, 35, EV_IPCP_DOWN),
       Event(1998, 3, 7, 23, 50, 30, EV_IPCP_UP), Event(1998, 3, 8, 0, 10, 30, EV_IPCP_DOWN)});
}

// Zone 2 on Saturday 23:00 to 23:59, 30 s of connect time, rates 0.10 and 0.25,
// 0.05 per connection, 0.10 per started minute and 1 per megabyte.
std::string Settings(const std::string& comma) {
  return "[Costs]\nsVersion=1.70\nvAditionalConnectSeconds=30\nbCommCosts=True\nvCommConnect=0\n"
         "vCommRate1=\"0" +
         comma + "1\"\nvCommRate2=0" + comma +
         "25\nvCommRate3=0\n"
         "vCommRatesDay7=111111111111111111111112\nbServCosts=true\nvServConnect=\"0" +
         comma +
         "05\"\n"
         "vServMinute=\"0" +
         comma + "10\"\nvServFlatMonth=\"25" + comma + "00\"\nbServRounding=1\nvServDataMb=1\n";
}

struct LocaleCase {
  const char* name;
  const char* environment;  // as env takes it
  const char* separator;    // the one the settings file was written with
};

class ReportCosts : public testing::TestWithParam<LocaleCase> {};

TEST_P(ReportCosts, PricesEveryConnectionWithTheLocaleOfTheRun) {
  const auto& [name, environment, comma] = GetParam();
  TempDir dir;
  WriteTwoConnections(dir);
  WriteFile(dir / "Tallexer.ini", Settings(comma));
  const ReportOutput run =
      RunReport(environment, "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' sessions");
  ASSERT_EQ(run.status, 0) << run.out;
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  // Starts 30 s earlier and 30 s longer.
  EXPECT_EQ(rows[1][kStartColumn], "1998-03-02 10:15:00");
  EXPECT_EQ(rows[1][kSecondsColumn], "155");
  // 2 minutes and 35 s at 0.10; 0.05 + 3 minutes at 0.10 + 1.5 megabytes at 1.
  EXPECT_EQ(rows[1][kCommCostColumn], "0.2583");
  EXPECT_EQ(rows[1][kServCostColumn], "1.8500");
  // 10 minutes at 0.25, then on Sunday 10 minutes and 30 s at 0.10; 0.05 + 21 minutes at 0.10.
  EXPECT_EQ(rows[2][kLengthColumn], "0:20:30");
  EXPECT_EQ(rows[2][kCommCostColumn], "3.5500");
  EXPECT_EQ(rows[2][kServCostColumn], "2.1500");
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReportCosts,
    testing::Values(LocaleCase{"C", "LC_ALL=C", "."}, LocaleCase{"English", "LC_ALL=en_US.UTF-8", "."},
                    LocaleCase{"German", "LC_ALL=de_DE.UTF-8", ","},
                    // A file saved under one locale and priced by a job under another.
                    LocaleCase{"GermanFileUnderLangC", "-u LC_ALL -u LC_NUMERIC LANG=C", ","},
                    LocaleCase{"GermanFileUnderEnglish", "-u LC_ALL -u LC_NUMERIC LANG=en_US.UTF-8", ","},
                    LocaleCase{"EnglishFileUnderGerman", "-u LC_ALL -u LC_NUMERIC LANG=de_DE.UTF-8", "."}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return info.param.name; });

TEST(ReportCostsDefaults, AFirstStartWritesTheSectionAndComputesNoCosts) {
  TempDir dir;
  WriteTwoConnections(dir);
  const std::string ini = dir / "config/Tallexer.ini";
  const ReportOutput run = RunReport("LC_ALL=C", "--data '" + dir.path() + "' --settings '" + ini + "' sessions");
  ASSERT_EQ(run.status, 0);
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(rows[1][kSecondsColumn], "125");
  EXPECT_EQ(rows[1][kCommCostColumn], "");
  EXPECT_EQ(rows[1][kServCostColumn], "");
  const std::string stored = ReadFile(ini);
  EXPECT_NE(stored.find("sVersion=1.70"), std::string::npos) << stored;
  EXPECT_NE(stored.find("bServRounding=True"), std::string::npos) << stored;
}

TEST(ReportCostsDefaults, AnEmptyLogGetsNoCosts) {
  TempDir dir;
  WriteFile(dir / "Tallexer.ini", Settings("."));
  const ReportOutput run =
      RunReport("LC_ALL=C", "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' sessions");
  ASSERT_EQ(run.status, 0);
  const auto rows = CsvRows(run.out);
  ASSERT_EQ(rows.size(), 2u) << run.out;
  EXPECT_EQ(rows[1][kCommCostColumn], "");
  EXPECT_EQ(rows[1][kServCostColumn], "");
}

// A price no rule reads is said on stderr with its name, and nothing is billed.
TEST(ReportCostsDefaults, AnUnreadablePriceIsAnErrorThatNamesIt) {
  TempDir dir;
  WriteTwoConnections(dir);
  WriteFile(dir / "Tallexer.ini", Settings(",") + "vCommRate3=\"1.234,5\"\n");
  const std::string args = "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' ";
  for (const char* command : {"sessions", "monthly", "stats", "forecast"}) {
    SCOPED_TRACE(command);
    const ReportOutput run = RunReportWithErrors("LANG=C", args + command);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Communication costs: rate of zone 3 (Costs/vCommRate3=\"1.234,5\")"), std::string::npos)
        << run.out;
    EXPECT_EQ(RunReport("LANG=C", args + command).out, "");  // no CSV at all
  }
}

TEST(ReportCostsDefaults, SettingsOptionNeedsOneFile) {
  TempDir dir;
  EXPECT_EQ(RunReport("LC_ALL=C", "--data '" + dir.path() + "' sessions --settings").status, 2);
  EXPECT_EQ(RunReport("LC_ALL=C", "--data '" + dir.path() + "' --settings a --settings b sessions").status, 2);
}

}  // namespace
