// dialtally-report import --source KEY reads the source of that key, as Options
// would choose it, whatever the settings hold; a key no source has is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ReportRunner.h"
#include "support/TempDir.h"

namespace {

const std::string kConnection =
    "2024-11-10T17:02:09+00:00 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
    "2024-11-10T17:40:51+00:00 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
    "2024-11-10T17:40:51+00:00 host pppd[485]: Connection terminated.\n";
const std::string kEnvironment = "LC_ALL=C TZ=UTC";

TEST(ReportSource, AnUnknownKeyIsAWrongCommandLineThatNamesTheSources) {
  TempDir dir;
  const std::string data = dir / "data";
  const auto r = RunReportWithErrors(kEnvironment, "--data '" + data + "' import --source modem");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(
      r.out.find("dialtally-report: no source \"modem\"; the sources are driver, journal, files, networkmanager\n"),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("usage: dialtally-report"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(data));  // refused before anything was made
}

TEST(ReportSource, TheKeysSourceIsReadWithTheSettingsLogFile) {
  TempDir dir;
  const std::string log = dir / "syslog";
  WriteFile(log, kConnection);
  const std::string ini = dir / "Tallexer.ini";
  // The settings choose the driver's log; the command line the log files.
  WriteFile(ini, "[Connections]\nSource=driver\nLogFile=" + log + "\n");
  const auto r = RunReportWithErrors(kEnvironment,
                                     "--data '" + dir.path() + "/data' --settings '" + ini + "' import --source files");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, "imported 4 events\n");
}

TEST(ReportSource, ASourceGoesWithTheOtherWaysToNameOneOnlyAlone) {
  TempDir dir;
  const std::string data = dir / "data";
  for (const char* args : {"import --source files --pppd-journal", "import --pppd-journal --source files",
                           "import --source", "sessions --source files"})
    EXPECT_EQ(RunReport(kEnvironment, "--data '" + data + "' " + args).status, 2) << args;
}

}  // namespace
