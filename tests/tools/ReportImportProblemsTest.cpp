// dialtally-report import says what it could not read and when a log holds no line
// of pppd, instead of a bare "imported 0 events".
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "support/Process.h"
#include "support/ReportRunner.h"
#include "support/TempDir.h"

namespace {

const std::string kConnection =
    "2024-11-10T17:02:09+00:00 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
    "2024-11-10T17:40:51+00:00 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
    "2024-11-10T17:40:51+00:00 host pppd[485]: Connection terminated.\n";
const std::string kEnvironment = "LC_ALL=C TZ=UTC";

TEST(ReportImportProblems, AFileThatCannotBeReadIsNamedAndTheExitStatusSaysSo) {
  TempDir dir;
  const std::string log = dir / "syslog";
  WriteFile(log, kConnection);
  // A rotated copy cut short, as a full disk during logrotate leaves it.
  const std::string rotated = log + ".1.gz";
  gzFile gz = gzopen(rotated.c_str(), "wb");
  ASSERT_TRUE(gz);
  std::string old;
  for (int i = 0; i < 2000; ++i)
    old +=
        "2024-11-0" + std::to_string(1 + i % 9) + "T10:00:00+00:00 host cron[" + std::to_string(i) + "]: (root) CMD\n";
  gzwrite(gz, old.data(), static_cast<unsigned>(old.size()));
  gzclose(gz);
  std::filesystem::resize_file(rotated, std::filesystem::file_size(rotated) / 2);

  const auto r = RunReportWithErrors(
      kEnvironment, "--data '" + dir.path() + "/data' import --pppd-log '" + rotated + "' '" + log + "'");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("not read: " + rotated + ": "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("imported 4 events"), std::string::npos) << r.out;
}

TEST(ReportImportProblems, ALogWithoutPppdSaysSo) {
  TempDir dir;
  const std::string log = dir / "messages";
  WriteFile(log, "2024-11-10T17:02:09+00:00 host cron[9]: (root) CMD (true)\n");
  const auto r = RunProcess({DIALTALLY_REPORT, "--data", dir / "data", "import", "--pppd-log", log});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "imported 0 events (no line of pppd in the log)\n");
}

}  // namespace
