// dialtally-report leaves out a connection the user took out in the window: the
// exclusion is a record in the session log, read by every command.
#include <gtest/gtest.h>

#include "support/ReportRunner.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"

namespace {

LogEvent Event(int d, int h, int mi, EventCode code, std::int32_t value = 0) {
  return LogEvent{*MakeDateTime(1998, 1, d, h, mi, 0), code, value};
}

// 5 January 10 min, 20 January twice the same 30 min (the second taken out), then
// 21 January 1 min; telephone costs of 0.1 a minute, no connection charge.
struct ExcludedReport : ::testing::Test {
  TempDir dir;
  void SetUp() override {
    std::vector<LogEvent> log;
    for (const auto& [day, minutes] : {std::pair{5, 10}, {20, 30}, {20, 30}, {21, 1}}) {
      log.push_back(Event(day, 10, 0, EV_IPCP_UP));
      log.push_back(Event(day, 10, minutes, EV_BYTES_RECEIVED, minutes * 1000));
      log.push_back(Event(day, 10, minutes, EV_IPCP_DOWN));
    }
    log.push_back(Event(20, 10, 0, EV_CONNECTION_EXCLUDED, 1));
    WriteSessionLog(dir / "SesLog.log", log);
    WriteFile(dir / "Tallexer.ini",
              "[Costs]\nsVersion=1.70\nbCommCosts=True\nvCommConnect=\"0.00\"\nvCommRate1=\"0.1\"\nvCommRate2=\"0.1\"\n"
              "vCommRate3=\"0.1\"\n");
  }
  std::vector<std::vector<std::string>> Run(const std::string& command) {
    const ReportOutput run =
        RunReport("LC_ALL=C", "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' " + command);
    EXPECT_EQ(run.status, 0) << run.out;
    return CsvRows(run.out);
  }
};

TEST_F(ExcludedReport, SessionsLeaveItOut) {
  const auto rows = Run("sessions");
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1][0], "0");
  EXPECT_EQ(rows[2][0], "1");  // the first of the twins stays
  EXPECT_EQ(rows[3][0], "3");
}

TEST_F(ExcludedReport, MonthlyLeavesItOut) {
  const auto rows = Run("monthly");
  ASSERT_EQ(rows.size(), 3u);
  // 10 + 30 + 1 minutes at 0.1: 4.10; 41000 bytes received.
  EXPECT_EQ(rows[1][3], "41");
  EXPECT_EQ(rows[1][4], "4.1000");
  EXPECT_EQ(rows[1][8], "41000");
}

}  // namespace
