// dialtally-report's monthly summary and statistics, on a small log.
#include <gtest/gtest.h>

#include <map>

#include "support/ReportRunner.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"
#include "types/Money.h"

namespace {

LogEvent Event(int y, int mo, int d, int h, int mi, int s, EventCode code, std::int32_t value = 0) {
  return LogEvent{*MakeDateTime(y, mo, d, h, mi, s), code, value};
}

// January 1998: 600 s and 61 s; February 1998: 1800 s; February 1999: 30 s, a
// month of its own although no other month lies between.
void WriteLog(const TempDir& dir) {
  WriteSessionLog(
      dir / "SesLog.log",
      {Event(1998, 1, 5, 10, 0, 0, EV_IPCP_UP), Event(1998, 1, 5, 10, 10, 0, EV_BYTES_TRANSMITTED, 1000),
       Event(1998, 1, 5, 10, 10, 0, EV_BYTES_RECEIVED, 3000), Event(1998, 1, 5, 10, 10, 0, EV_CRC_ERRORS, 2),
       Event(1998, 1, 5, 10, 10, 0, EV_IPCP_DOWN), Event(1998, 1, 20, 20, 0, 0, EV_IPCP_UP),
       Event(1998, 1, 20, 20, 1, 1, EV_BYTES_TRANSMITTED, 3), Event(1998, 1, 20, 20, 1, 1, EV_BYTES_RECEIVED, 1),
       Event(1998, 1, 20, 20, 1, 1, EV_IPCP_DOWN), Event(1998, 2, 3, 9, 0, 0, EV_IPCP_UP),
       Event(1998, 2, 3, 9, 30, 0, EV_BYTES_TRANSMITTED, 500000),
       Event(1998, 2, 3, 9, 30, 0, EV_BYTES_RECEIVED, 2000000), Event(1998, 2, 3, 9, 30, 0, EV_FRAMING_ERRORS, 5),
       Event(1998, 2, 3, 9, 30, 0, EV_CRC_ERRORS, 1), Event(1998, 2, 3, 9, 30, 0, EV_IPCP_DOWN),
       Event(1999, 2, 10, 8, 0, 0, EV_IPCP_UP), Event(1999, 2, 10, 8, 0, 30, EV_IPCP_DOWN)});
}

// Telephone costs on, provider costs off but with a flat charge of 25 a month.
std::string Settings(const std::string& comma) {
  return "[Costs]\nsVersion=1.70\nbCommCosts=True\nvCommConnect=\"0" + comma + "05\"\nvCommRate1=\"0" + comma +
         "1\"\nvCommRate2=\"0" + comma + "1\"\nvCommRate3=\"0" + comma + "1\"\nbServCosts=False\nvServFlatMonth=\"25" +
         comma + "00\"\n";
}

std::string Args(const TempDir& dir, const std::string& command) {
  return "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' " + command;
}

struct Log {
  TempDir dir;
  Log() {
    WriteLog(dir);
    WriteFile(dir / "Tallexer.ini", Settings("."));
  }
  ReportOutput Run(const std::string& command) const { return RunReport("LC_ALL=C", Args(dir, command)); }
  std::map<std::string, std::string> Stats(const std::string& options) const {
    const ReportOutput run = Run("stats " + options);
    EXPECT_EQ(run.status, 0);
    std::map<std::string, std::string> values;
    for (const auto& row : CsvRows(run.out)) values[row.at(0)] = row.size() > 1 ? row[1] : "";
    return values;
  }
};

}  // namespace

TEST(ReportMonthly, MonthsInLogOrderWithTheCostsOfTheSessionsAndTheirAverages) {
  const Log log;
  const ReportOutput monthly = log.Run("monthly");
  ASSERT_EQ(monthly.status, 0);
  const auto rows = CsvRows(monthly.out);
  ASSERT_EQ(rows.size(), 5u) << monthly.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"period_start", "period_end", "label", "usage_minutes", "comm_cost",
                                               "serv_cost", "sum", "transmitted", "received"}));

  // Telephone costs by hand: 0.05 a connection and 0.1 a minute, by the second.
  // January: 0.05 + 10 min = 1.05, and 0.05 + 61/60 min = 0.151666.. = 0.1517;
  // February 1998: 0.05 + 30 min = 3.05; February 1999: 0.05 + 0.5 min = 0.10.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"1998-01-01", "1998-01-31", "January 1998", "11", "1.2017", "25.0000",
                                               "26.2017", "1003", "3001"}));
  EXPECT_EQ(rows[2], (std::vector<std::string>{"1998-02-01", "1998-02-28", "February 1998", "30", "3.0500", "25.0000",
                                               "28.0500", "500000", "2000000"}));
  EXPECT_EQ(rows[3], (std::vector<std::string>{"1999-02-01", "1999-02-28", "February 1999", "0", "0.1000", "25.0000",
                                               "25.1000", "0", "0"}));
  // 2491 s / 3 = 830.3 s; 4.3517 / 3 = 1.45056..; 79.3517 / 3 = 26.45056..;
  // 501003 / 3 = 167001 bytes; 2003001 / 3 = 667667 bytes.
  EXPECT_EQ(rows[4],
            (std::vector<std::string>{"AVERAGES", "", "", "13", "1.4506", "25.0000", "26.4506", "167001", "667667"}));
}

// A log of one year names its months by their dates too, never by a bare number
// that changes meaning once the log reaches the next year.
TEST(ReportMonthly, OneYearsLogGivesEveryRowItsDates) {
  TempDir dir;
  WriteSessionLog(dir / "SesLog.log",
                  {Event(1998, 5, 5, 10, 0, 0, EV_IPCP_UP), Event(1998, 5, 5, 10, 10, 0, EV_IPCP_DOWN),
                   Event(1998, 12, 31, 23, 0, 0, EV_IPCP_UP), Event(1998, 12, 31, 23, 1, 0, EV_IPCP_DOWN)});
  WriteFile(dir / "Tallexer.ini", Settings("."));
  const auto rows = CsvRows(RunReport("LC_ALL=C", Args(dir, "monthly")).out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ((std::vector<std::string>{rows[1][0], rows[1][1], rows[1][2]}),
            (std::vector<std::string>{"1998-05-01", "1998-05-31", "May 1998"}));
  EXPECT_EQ((std::vector<std::string>{rows[2][0], rows[2][1], rows[2][2]}),
            (std::vector<std::string>{"1998-12-01", "1998-12-31", "December 1998"}));
}

TEST(ReportMonthly, FollowsTheBillingPeriod) {
  const Log log;
  WriteFile(log.dir / "Tallexer.ini", Settings(".") + "\n[Billing]\niPeriodStartDay=20\n");
  const ReportOutput monthly = log.Run("monthly");
  ASSERT_EQ(monthly.status, 0);
  const auto rows = CsvRows(monthly.out);
  // 5 and 20 January, 3 February 1998, 10 February 1999.
  ASSERT_EQ(rows.size(), 5u) << monthly.out;
  EXPECT_EQ((std::vector<std::string>{rows[1][0], rows[1][1], rows[1][2]}),
            (std::vector<std::string>{"1997-12-20", "1998-01-19", "20 Dec 1997 - 19 Jan 1998"}));
  EXPECT_EQ(rows[1][3], "10");
  EXPECT_EQ((std::vector<std::string>{rows[2][0], rows[2][1]}), (std::vector<std::string>{"1998-01-20", "1998-02-19"}));
  EXPECT_EQ(rows[2][3], "31");
  EXPECT_EQ((std::vector<std::string>{rows[3][0], rows[3][1]}), (std::vector<std::string>{"1999-01-20", "1999-02-19"}));
  EXPECT_EQ(rows[1][5], "25.0000");  // the flat charge once a period
}

TEST(ReportMonthly, SameOutputWhateverTheLocale) {
  const Log log;
  TempDir german;
  WriteLog(german);
  WriteFile(german / "Tallexer.ini", Settings(","));
  const ReportOutput c = log.Run("monthly");
  const ReportOutput de = RunReport("LC_ALL=de_DE.UTF-8", Args(german, "monthly"));
  ASSERT_EQ(de.status, 0);
  EXPECT_EQ(de.out, c.out);
  const ReportOutput stats = RunReport("LC_ALL=de_DE.UTF-8", Args(german, "stats"));
  EXPECT_NE(stats.out.find("average_minutes,10.250000\n"), std::string::npos) << stats.out;
}

TEST(ReportMonthly, EmptyLogHasOnlyTheAveragesRowWithoutValues) {
  TempDir dir;
  WriteFile(dir / "Tallexer.ini", Settings("."));
  const ReportOutput run = RunReport("LC_ALL=C", Args(dir, "monthly"));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "period_start,period_end,label,usage_minutes,comm_cost,serv_cost,sum,transmitted,received\n"
            "AVERAGES,,,,,,,,\n");
}

TEST(ReportForecast, ThePeriodSoFarAndItsProjectionWhateverTheLocale) {
  const Log log;
  WriteFile(log.dir / "Tallexer.ini", Settings(".") + "\n[Billing]\niPeriodStartDay=20\n");
  const ReportOutput run = log.Run("forecast --today 1998-02-05");
  ASSERT_EQ(run.status, 0);
  // 20 January and 3 February are in the period from 20 January; 17 of its 31 days are over.
  // Their telephone costs (see above): 0.1517 + 3.05 = 3.2017, and the flat charge of 25.
  EXPECT_EQ(run.out,
            "period_start,1998-01-20\n"
            "period_end,1998-02-19\n"
            "days_in_period,31\n"
            "days_elapsed,17\n"
            "days_left,14\n"
            "usage_minutes,31\n"  // 1861 s
            "transmitted,500003\n"
            "received,2000001\n"
            "megabytes,2.5\n"
            "cost_so_far,28.2017\n"
            "projected_minutes,56\n"  // 1861 s / 17 * 31 = 3394 s
            "projected_megabytes,4.6\n"
            "projected_cost,30.8384\n"  // 3.2017 / 17 * 31 = 5.83839.., and 25
            "data_unit,MB\n"
            "data,2.5\n"
            "projected_data,4.6\n"
            "budget_left_per_day,\n"  // no limits set
            "data_left_per_day,\n"
            "minutes_left_per_day,\n"
            "budget_runs_out,\n"
            "data_runs_out,\n"
            "time_runs_out,\n");

  TempDir german;
  WriteLog(german);
  WriteFile(german / "Tallexer.ini", Settings(",") + "\n[Billing]\niPeriodStartDay=20\n");
  EXPECT_EQ(RunReport("LC_ALL=de_DE.UTF-8", Args(german, "forecast --today 1998-02-05")).out, run.out);
}

// The same period with a budget of 30, an allowance of 4 MiB (4194304 bytes, kept
// in megabytes with a fraction) and one of 60 minutes: what is left of each over the
// 15 days left with today, and the day the rate so far uses it up.
TEST(ReportForecast, EachLimitLookedAheadInTheAllowancesUnit) {
  const auto settings = [](const std::string& comma) {
    return Settings(comma) + "\n[Billing]\niPeriodStartDay=20\nvBudget=30\niDataAllowanceMb=4" + comma +
           "194304\nsDataAllowanceUnit=MiB\niTimeAllowanceMinutes=60\n";
  };
  const Log log;
  WriteFile(log.dir / "Tallexer.ini", settings("."));
  const ReportOutput run = log.Run("forecast --today 1998-02-05");
  ASSERT_EQ(run.status, 0);
  const std::string ahead = run.out.substr(run.out.find("data_unit"));
  EXPECT_EQ(ahead,
            "data_unit,MiB\n"
            "data,2.4\n"                    // 2500004 / 1048576 = 2.38
            "projected_data,4.3\n"          // 2500004 / 17 * 31 = 4558831 bytes, 4.35
            "budget_left_per_day,0.1198\n"  // (30 - 28.2017) / 15 = 0.119886.., rounded down
            "data_left_per_day,0.1\n"       // (4194304 - 2500004) / 15 = 112953 bytes
            "minutes_left_per_day,1\n"      // (3600 - 1861) / 15 = 115 s
            "budget_runs_out,1998-02-15\n"  // 25 + 3.2017 / 17 * d reaches 30 on day 27
            "data_runs_out,1998-02-17\n"    // 2500004 / 17 * d reaches 4194304 on day 29
            "time_runs_out,\n");            // 1861 / 17 * 31 = 3394 s stays under 3600

  TempDir german;
  WriteLog(german);
  WriteFile(german / "Tallexer.ini", settings(","));
  EXPECT_EQ(RunReport("LC_ALL=de_DE.UTF-8", Args(german, "forecast --today 1998-02-05")).out, run.out);
}

TEST(ReportStats, WholeLog) {
  const Log log;
  const ReportOutput run = log.Run("stats");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "first_index,0\n"
            "last_index,3\n"
            "period_start,1998-01-05 10:00:00\n"
            "period_end,1999-02-10 08:00:30\n"
            "longest_start,1998-02-03 09:00:00\n"
            "longest_end,1998-02-03 09:30:00\n"
            "longest_minutes,30\n"
            "shortest_start,1999-02-10 08:00:00\n"
            "shortest_end,1999-02-10 08:00:30\n"
            "shortest_minutes,0\n"
            "average_minutes,10.250000\n"  // 2491 s are 41 minutes over 4 sessions
            "sessions,4\n"
            "crc,3\n"
            "timeout,0\n"
            "alignment,0\n"
            "overrun,0\n"
            "framing,5\n"
            "buffer_overrun,0\n"
            "incomplete,0\n");
}

TEST(ReportStats, Periods) {
  const Log log;
  struct Case {
    const char* options;
    const char* first;
    const char* last;
    const char* sessions;
  };
  for (const Case& c :
       {Case{"--from 1998-01-20 --to 1998-02-03", "1", "2", "2"}, Case{"--from 1998-01-20 --to-end", "1", "3", "3"},
        Case{"--from 1998-01-20", "1", "3", "3"}, Case{"--to-end --from 1998-01-05", "0", "3", "4"}}) {
    SCOPED_TRACE(c.options);
    const auto values = log.Stats(c.options);
    EXPECT_EQ(values.at("first_index"), c.first);
    EXPECT_EQ(values.at("last_index"), c.last);
    EXPECT_EQ(values.at("sessions"), c.sessions);
  }
  // Between February 1998 and February 1999: an empty range with empty values.
  const auto empty = log.Stats("--from 1998-03-01 --to 1998-12-31");
  EXPECT_EQ(empty.at("first_index"), "3");
  EXPECT_EQ(empty.at("last_index"), "2");
  EXPECT_EQ(empty.at("period_start"), "");
  EXPECT_EQ(empty.at("average_minutes"), "");
  EXPECT_EQ(empty.at("sessions"), "0");
  EXPECT_EQ(empty.at("crc"), "0");
  // After the log: nothing, not the whole log again.
  const auto after = log.Stats("--from 2005-01-01");
  EXPECT_EQ(after.at("sessions"), "0");
  EXPECT_EQ(after.at("period_start"), "");
}

TEST(ReportSessions, APeriodPrintsItsConnectionsWithTheirIndexesInTheLog) {
  const Log log;
  const auto all = CsvRows(log.Run("sessions").out);
  ASSERT_EQ(all.size(), 5u);
  const ReportOutput run = log.Run("sessions --from 1998-01-20 --to 1998-02-03");
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(CsvRows(run.out), (std::vector<std::vector<std::string>>{all[0], all[2], all[3]}));
  EXPECT_EQ(CsvRows(log.Run("sessions --from 1999-01-01 --to-end").out),
            (std::vector<std::vector<std::string>>{all[0], all[4]}));
}

// A period the log does not reach is an empty CSV with its header, not the whole
// log: a script asking for "since the 1st" must not bill the history again.
TEST(ReportSessions, APeriodOutsideTheLogPrintsOnlyTheHeader) {
  const Log log;
  const auto all = CsvRows(log.Run("sessions").out);
  for (const char* period : {"--from 2005-01-01", "--from 2005-01-01 --to-end", "--from 1990-01-01 --to 1997-12-31",
                             "--from 1998-03-01 --to 1998-12-31", "--from 1998-01-06 --to 1998-01-19"}) {
    SCOPED_TRACE(period);
    const ReportOutput run = log.Run(std::string("sessions ") + period);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(CsvRows(run.out), std::vector<std::vector<std::string>>{all[0]});
  }
  // One day, and a period that reaches past the log's end.
  EXPECT_EQ(CsvRows(log.Run("sessions --from 1998-02-03 --to 1998-02-03").out),
            (std::vector<std::vector<std::string>>{all[0], all[3]}));
  EXPECT_EQ(CsvRows(log.Run("sessions --from 1999-02-10 --to 2030-01-01").out),
            (std::vector<std::vector<std::string>>{all[0], all[4]}));
}

// A period that ends before it begins, or a date that does not exist, is an error
// that says why.
TEST(ReportSessions, AReversedPeriodOrABadDateSaysWhy) {
  const Log log;
  struct Case {
    const char* command;
    const char* why;
  };
  for (const Case& c : {Case{"sessions --from 1998-01-20 --to 1990-01-01", "ends (--to 1990-01-01) before it begins"},
                        Case{"stats --from 1998-01-20 --to 1998-01-19", "before it begins (--from 1998-01-20)"},
                        Case{"sessions --from 1998-02-30", "--from \"1998-02-30\" is no date"},
                        Case{"sessions --from 1998-01-01 --to yesterday", "--to \"yesterday\" is no date"}}) {
    SCOPED_TRACE(c.command);
    const ReportOutput run = RunReportWithErrors("LC_ALL=C", Args(log.dir, c.command));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
  }
}

TEST(ReportStats, WrongOptionsAreUsageErrors) {
  const Log log;
  for (const char* command :
       {"stats --to 1998-02-03", "monthly --from 1998-01-01", "sessions --to-end", "stats --from 1998-02-30",
        "stats --from 98-02-01", "stats --from +998-01-01", "stats --from 1998-01-01 --to 1998-02-01 --to-end",
        "stats --from", "stats stats", "month", "monthly --today 1998-01-01", "forecast --today 1998-02-30",
        "forecast --from 1998-01-01"}) {
    SCOPED_TRACE(command);
    const ReportOutput run = log.Run(command);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
  }
}
