#pragma once
// dialtally-report run as a real process on a data directory of its own, under
// chosen limits, with what it printed on each stream.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ReportRun {
  int status = -1;  // exit status; -1 when a signal ended the process
  int signal = 0;   // that signal
  std::string out, err;
};

struct ReportLimits {
  std::optional<rlim_t> fileSize;  // RLIMIT_FSIZE in bytes; SIGXFSZ is left at its default
  // Run as this user and group, for whom file modes count (root may switch to them).
  std::optional<std::pair<uid_t, gid_t>> user;
};

// A data directory with its Windows folder and a settings file beside it.
class ReportData {
 public:
  explicit ReportData(std::string folder);

  const std::string& Folder() const { return data_; }
  std::string DriverLog() const;
  std::string PendingDriverLog() const;  // where an import keeps the driver's log meanwhile
  std::string SessionLog() const;
  // Makes system.reg name another folder as the Windows directory.
  void SetWindowsFolder(const std::string& folder);

  ReportRun Import(const ReportLimits& limits = {}) const;
  ReportRun Sessions() const;

 private:
  std::string data_, settings_, windows_;
};

// The text ppplog-sim writes for so many Windows 98 lines.
std::string SimulatedDriverLog(int lines, int seed);

// What undisturbed imports of these driver logs, one after the other, leave in the
// session log, and what the sessions command then prints.
struct Reference {
  std::string sessionLog;
  std::string sessions;
};
Reference ImportUndisturbed(const std::vector<std::string>& driverLogs);

// Two simulated driver logs, the second written after the first was imported, with
// what undisturbed imports leave after the first and after both.
struct TwoDriverLogs {
  TwoDriverLogs(int firstSeed, int secondSeed);
  std::string first, second;
  Reference before, after;
  std::uint64_t SecondEvents() const;
};

// What the import command prints when it stored so many events.
std::string ImportedText(std::uint64_t events);

// The sessions command answers, silently on its error stream, with exactly these
// lines; a failure names the first line that differs.
::testing::AssertionResult ShowsSessions(const ReportData& data, const std::string& expected);
