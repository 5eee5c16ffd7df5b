/*
 * Runs the report program as a child process, lays out the data directory it works on and produces
 * the results to compare it with. Import and Sessions both go through Run, which hands back the
 * exit status or signal and the text of both output streams. TwoDriverLogs simulates two logs and
 * imports them in fresh directories, once the first alone and once both in turn, so a test can
 * hold its own disturbed run against these references.
 */
#include "fault/ReportRun.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "ingest/ImportJournal.h"
#include "support/Process.h"
#include "support/TempDir.h"
#include "types/LogEvent.h"

namespace {

ReportRun Run(const std::vector<std::string>& args, const ReportLimits& limits) {
  std::vector<std::string> argv = {DIALTALLY_REPORT};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> raw;
  for (std::string& a : argv) raw.push_back(a.data());
  // execv needs a null pointer at the end. The other pointers lead into the strings of argv, which
  // must not change from here on.
  raw.push_back(nullptr);

  int out[2], err[2];
  // The child's own copies of the pipe ends close at exec, while descriptors 1 and 2 made by dup2
  // stay open. End of file therefore arrives once the program has let go of its streams.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // The program itself must cope with a file size limit.
    ::signal(SIGXFSZ, SIG_DFL);
    if (limits.fileSize) {
      const rlimit limit{*limits.fileSize, *limits.fileSize};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The order matters: after setuid the process would no longer have the right to change its
    // groups. Status 126 tells this failure from 127, a program that could not be started.
    if (limits.user &&
        (::setgroups(0, nullptr) != 0 || ::setgid(limits.user->second) != 0 || ::setuid(limits.user->first) != 0))
      ::_exit(126);
    ::execv(raw[0], raw.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  ReportRun run;
  pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[] = {&run.out, &run.err};
  // Both streams are drained together, because a program that fills one pipe would block for ever
  // if the parent were waiting on the other.
  for (int open = 2; open > 0;) {
    if (::poll(fds, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        ::close(fds[i].fd);
        // poll skips a negative descriptor, so a finished stream does not wake the loop again.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  return run;
}

}  // namespace

ReportData::ReportData(std::string folder)
    : data_(std::move(folder)), settings_(data_ + ".ini"), windows_(data_ + "/WINDOWS") {
  std::filesystem::create_directories(windows_);
}

std::string ReportData::DriverLog() const { return windows_ + "/ppplog.txt"; }
std::string ReportData::PendingDriverLog() const { return DriverLog() + kPendingDriverLogSuffix; }
std::string ReportData::SessionLog() const { return data_ + "/SesLog.log"; }

void ReportData::SetWindowsFolder(const std::string& folder) {
  windows_ = folder;
  std::filesystem::create_directories(windows_);
  WriteFile(data_ + "/system.reg",
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\r\n"
            "\"SystemRoot\"=\"" +
                folder + "\"\r\n");
}

ReportRun ReportData::Import(const ReportLimits& limits) const {
  return Run({"--data", data_, "--settings", settings_, "import"}, limits);
}

ReportRun ReportData::Sessions() const { return Run({"--data", data_, "--settings", settings_, "sessions"}, {}); }

std::string SimulatedDriverLog(int lines, int seed) {
  TempDir dir;
  const std::string path = dir / "ppplog.txt";
  RunProcess({PPPLOG_SIM, "--out", path, "--dialect", "2", "--lines", std::to_string(lines), "--from", "1997-01-01",
              "--to", "1999-12-31", "--seed", std::to_string(seed)});
  return ReadFile(path);
}

Reference ImportUndisturbed(const std::vector<std::string>& driverLogs) {
  TempDir dir;
  const ReportData data(dir / "data");
  // All logs go into the same data directory, so each import adds to the session log that the one
  // before it left.
  for (const std::string& log : driverLogs) {
    WriteFile(data.DriverLog(), log);
    EXPECT_EQ(data.Import().status, 0) << "an undisturbed import failed";
  }
  const ReportRun sessions = data.Sessions();
  EXPECT_EQ(sessions.status, 0);
  // A reference with hardly any lines would let a test pass without showing much.
  EXPECT_GT(std::count(sessions.out.begin(), sessions.out.end(), '\n'), 20) << "too few connections to test with";
  return {ReadFile(data.SessionLog()), sessions.out};
}

// Members are initialised in the order the struct declares them, so both logs exist before the
// imports that use them. The second reference imports the first log anew.
TwoDriverLogs::TwoDriverLogs(int firstSeed, int secondSeed)
    : first(SimulatedDriverLog(3000, firstSeed)),
      second(SimulatedDriverLog(5000, secondSeed)),
      before(ImportUndisturbed({first})),
      after(ImportUndisturbed({first, second})) {}

// The growth of the session log divided by the fixed size of one event.
std::uint64_t TwoDriverLogs::SecondEvents() const {
  return (after.sessionLog.size() - before.sessionLog.size()) / kLogEventSize;
}

std::string ImportedText(std::uint64_t events) { return "imported " + std::to_string(events) + " events\n"; }

::testing::AssertionResult ShowsSessions(const ReportData& data, const std::string& expected) {
  const ReportRun run = data.Sessions();
  if (run.status != 0 || !run.err.empty())
    return ::testing::AssertionFailure() << "sessions ended with " << run.status << ": " << run.err;
  if (run.out == expected) return ::testing::AssertionSuccess();
  std::istringstream got(run.out), want(expected);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreGot = static_cast<bool>(std::getline(got, a)), moreWanted = static_cast<bool>(std::getline(want, b));
    if (!moreGot || !moreWanted || a != b)
      return ::testing::AssertionFailure() << "line " << line << " is \"" << (moreGot ? a : "(none)")
                                           << "\" instead of \"" << (moreWanted ? b : "(none)") << '"';
  }
}
