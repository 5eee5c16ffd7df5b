// dialtally-report import --pppd-log - reads pppd's log from a pipe, and a second
// pipe of the same log stores nothing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ReportRunner.h"
#include "support/TempDir.h"

namespace {

std::string Connection(const std::string& day, const std::string& from, const std::string& to, int pid) {
  const auto line = [&](const std::string& time, const std::string& message) {
    return "2024-11-" + day + "T" + time + ".000000+01:00 host pppd[" + std::to_string(pid) + "]: " + message + "\n";
  };
  return line(from, "Connect: ppp0 <--> /dev/ttyUSB3") + "2024-11-" + day + "T" + from +
         ".500000+01:00 host kernel: usb 1-1: new device\n" + line(to, "Connect time 38.7 minutes.") +
         line(to, "Sent 123456 bytes, received 7890123 bytes.") + line(to, "Connection terminated.");
}

TEST(ReportPppdStdin, ImportsFromAPipeOnceAndOnlyOnce) {
  TempDir dir;
  const std::string log = dir / "ppp.log";
  WriteFile(log, Connection("10", "17:02:09", "17:40:51", 485));
  const std::string common = "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' ";
  const std::string pipe = "import --pppd-log - < '" + log + "'";

  const ReportOutput first = RunReport("LC_ALL=C", common + pipe);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out, "imported 4 events\n");
  const ReportOutput again = RunReport("LC_ALL=C", common + pipe);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "imported 0 events\n");

  // The next day's connection, piped with the whole log before it, is the only one added.
  WriteFile(log, ReadFile(log) + Connection("11", "09:00:00", "09:30:00", 486));
  EXPECT_EQ(RunReport("LC_ALL=C", common + pipe).out, "imported 4 events\n");
  const std::string sessions = RunReport("LC_ALL=C", common + "sessions").out;
  EXPECT_NE(sessions.find(",2024-11-10 17:02:09,2024-11-10 17:40:51,0:38:42,2322,123456,7890123,"), std::string::npos)
      << sessions;
  EXPECT_NE(sessions.find(",2024-11-11 09:00:00,2024-11-11 09:30:00,"), std::string::npos) << sessions;
  EXPECT_EQ(std::count(sessions.begin(), sessions.end(), '\n'), 3) << sessions;
}

}  // namespace
