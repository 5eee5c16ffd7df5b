// dialtally-report import --pppd-log - reads pppd's log from a pipe, and a second
// pipe of the same log stores nothing again; a pipe without end, a copy that cannot
// be written or a kill neither hang the program nor leave a file behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/Process.h"
#include "support/ReportRunner.h"
#include "support/TempDir.h"

namespace {

// A connection of journalctl's short-iso-precise lines, one hour east of UTC.
std::string Connection(const std::string& day, const std::string& from, const std::string& to, int pid,
                       const std::string& minutes) {
  const auto line = [&](const std::string& time, const std::string& message) {
    return "2024-11-" + day + "T" + time + ".000000+01:00 host pppd[" + std::to_string(pid) + "]: " + message + "\n";
  };
  return line(from, "Connect: ppp0 <--> /dev/ttyUSB3") + "2024-11-" + day + "T" + from +
         ".500000+01:00 host kernel: usb 1-1: new device\n" + line(to, "Connect time " + minutes + " minutes.") +
         line(to, "Sent 123456 bytes, received 7890123 bytes.") + line(to, "Connection terminated.");
}

// The stamps' zone is the reader's, so that the times shown are the times written.
const std::string kEnvironment = "LC_ALL=C TZ=XXX-1";

TEST(ReportPppdStdin, ImportsFromAPipeOnceAndOnlyOnce) {
  TempDir dir;
  const std::string log = dir / "ppp.log";
  WriteFile(log, Connection("10", "17:02:09", "17:40:51", 485, "38.7"));
  const std::string common = "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' ";
  const std::string pipe = "import --pppd-log - < '" + log + "'";

  const ReportOutput first = RunReport(kEnvironment, common + pipe);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out, "imported 4 events\n");
  const ReportOutput again = RunReport(kEnvironment, common + pipe);
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "imported 0 events\n");

  // The next day's connection, piped with the whole log before it, is the only one added.
  WriteFile(log, ReadFile(log) + Connection("11", "09:00:00", "09:30:00", 486, "30.0"));
  EXPECT_EQ(RunReport(kEnvironment, common + pipe).out, "imported 4 events\n");
  const std::string sessions = RunReport(kEnvironment, common + "sessions").out;
  EXPECT_NE(sessions.find(",2024-11-10 17:02:09,2024-11-10 17:40:51,0:38:42,2322,123456,7890123,"), std::string::npos)
      << sessions;
  EXPECT_NE(sessions.find(",2024-11-11 09:00:00,2024-11-11 09:30:00,"), std::string::npos) << sessions;
  EXPECT_EQ(std::count(sessions.begin(), sessions.end(), '\n'), 3) << sessions;
}

class ReportStdin : public ::testing::Test {
 protected:
  // The report program on standard input, stopped after a minute should it hang
  // (unless it is to keep its process id).
  std::string Import(const std::string& environment = "", bool bounded = true) const {
    return "env " + kEnvironment + " " + environment + (bounded ? " timeout 60 '" : " '") + DIALTALLY_REPORT +
           "' --data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' import --pppd-log - ";
  }
  TempDir dir;
};

// At the end of standard input the last line is whole, newline or not.
TEST_F(ReportStdin, ReadsALastLineWithoutItsNewline) {
  std::string log = Connection("10", "17:02:09", "17:40:51", 485, "38.7");
  log.erase(log.find("2024-11-10T17:40:51.000000+01:00 host pppd[485]: Connection terminated."));
  log.pop_back();  // the "Sent" line ends the input without a newline
  WriteFile(dir / "ppp.log", log);
  EXPECT_EQ(RunShell(Import() + "< '" + (dir / "ppp.log") + "' 2>&1").out, "imported 4 events\n");
  const std::string sessions =
      RunReport(kEnvironment, "--data '" + dir.path() + "' --settings '" + (dir / "Tallexer.ini") + "' sessions").out;
  EXPECT_NE(sessions.find(",2024-11-10 17:02:09,2024-11-10 17:40:51,0:38:42,2322,123456,7890123,"), std::string::npos)
      << sessions;
}

// An endless pipe is cut off at a bound with a word, instead of filling the disk.
TEST_F(ReportStdin, StopsAtItsBoundWithAnError) {
  const ReportOutput r = RunShell("head -c 50000000 /dev/zero | " + Import("DIALTALLY_STDIN_LIMIT=1000000") + " 2>&1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("standard input is longer than 1000000 bytes"), std::string::npos) << r.out;
  EXPECT_FALSE(FileExists(dir / "SesLog.log"));
}

// A copy that cannot be written (here past the file size limit) ends the import with
// an error, instead of reading the pipe for ever.
TEST_F(ReportStdin, AFailedCopyEndsWithAnError) {
  const ReportOutput r = RunShell("head -c 5000000 /dev/zero | sh -c 'ulimit -f 8; exec " + Import() + "' 2>&1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("cannot copy standard input to a temporary file"), std::string::npos) << r.out;
}

// Killed while it copies, the program leaves no temporary file behind.
TEST_F(ReportStdin, LeavesNoFileWhenKilled) {
  const std::string tmp = dir / "tmp", fifo = dir / "fifo";
  std::filesystem::create_directory(tmp);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t pid =
      StartProcess({"/bin/sh", "-c", "exec " + Import("TMPDIR='" + tmp + "'", false) + "< '" + fifo + "'"});
  const int writer = ::open(fifo.c_str(), O_WRONLY);  // waits for the program's end to open
  ASSERT_GE(writer, 0);
  const std::string line = Connection("10", "17:02:09", "17:40:51", 485, "38.7");
  ASSERT_EQ(::write(writer, line.data(), line.size()), static_cast<ssize_t>(line.size()));
  // Once the copy is open the program waits for more input: the moment to kill it.
  bool copying = false;
  for (int i = 0; i < 1000 && !copying; ++i) {
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
      const auto target = std::filesystem::read_symlink(fd.path(), error).string();
      copying = copying || target.starts_with(tmp);
    }
    if (!copying) ::usleep(10000);
  }
  EXPECT_TRUE(copying);
  ::kill(pid, SIGKILL);
  WaitProcess(pid);
  ::close(writer);
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

}  // namespace
