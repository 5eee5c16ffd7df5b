// pppd's logs as real machines leave them, one folder a case under
// tests/data/pppd/<case>/, run through the real import and the real sessions CSV.
//
// A case folder holds:
//   the log files      "syslog", "syslog.1", "syslog.2.gz", "messages-20241110", ...,
//                      copied into a fresh folder; or "journal.export", a journal in
//                      export format (skipped when systemd-journal-remote is missing)
//   expected.csv       what `dialtally-report sessions` prints after the last step
//   mtime              optional: lines "NAME YYYY-MM-DD HH:MM:SS" (or without NAME: every
//                      log file) give the files' modification times, in the case's zone
//   tz                 optional: the zone (TZ) of the case; UTC when missing
//   log                optional: the log's name, whose rotated copies are found (default
//                      "syslog")
//   steps              optional, one a line ("import" when missing):
//                        import [unreadable=NAME,NAME] [no-pppd] [fails] [from=journal|files]
//                               [files=NAME,NAME]
//                            the import, which must succeed, name exactly those files
//                            as unreadable and say whether the files hold no pppd line;
//                            from the journal when the case has one, else from the log
//                            files (from= chooses, as Options does), those named by
//                            files= in that order or the log with its rotated copies
//                        append NAME PART   appends the case file PART to NAME
//                        write NAME PART    NAME holds only the case file PART
//                        create NAME        an empty file, as logrotate's create
//                        rename FROM TO     as logrotate renames
//                        copy FROM TO       as copytruncate copies
//                        truncate NAME      as copytruncate empties
//                        gzip NAME          NAME becomes NAME.gz
//                        remove NAME
//                        mtime NAME YYYY-MM-DD HH:MM:SS
//   append-*, part-*   the parts the steps add (never copied as log files)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "TestData.h"
#include "ingest/pppd/PppdJournalImport.h"
#include "ingest/pppd/PppdLogImport.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "platform/linux/SdSystemJournal.h"
#include "support/Gzip.h"
#include "support/ImportFixture.h"
#include "support/Process.h"
#include "support/ReportRunner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(kTestDataDir) / "pppd";

bool IsCaseFile(const std::string& name) {
  static const std::set<std::string> kReserved = {"expected.csv", "mtime", "tz", "log", "steps", "README"};
  return kReserved.contains(name) || name.starts_with("append-") || name.starts_with("part-");
}

std::vector<std::string> Cases() {
  std::vector<std::string> cases;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(kCorpus, error))
    if (entry.is_directory()) cases.push_back(entry.path().filename().string());
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::string JournalRemote() {
  for (const char* path : {"/lib/systemd/systemd-journal-remote", "/usr/lib/systemd/systemd-journal-remote"})
    if (fs::exists(path)) return path;
  return {};
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// "YYYY-MM-DD HH:MM:SS" in the case's zone as the system's time.
bool SetModified(const std::string& path, const std::string& day, const std::string& clock) {
  std::tm tm{};
  if (std::sscanf((day + " " + clock).c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                  &tm.tm_min, &tm.tm_sec) != 6)
    return false;
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_isdst = -1;
  const time_t t = std::mktime(&tm);
  const utimbuf times{t, t};
  return ::utime(path.c_str(), &times) == 0;
}

class PppdCorpus : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    caseDir = kCorpus / GetParam();
    const char* old = std::getenv("TZ");
    if (old) oldTz = old;
    hadTz = old != nullptr;
    tz = FileExists(caseDir / "tz") ? Trimmed(ReadFile(caseDir / "tz")) : "UTC";
    ::setenv("TZ", tz.c_str(), 1);
    ::tzset();
    fs::create_directory(logDir);
  }
  void TearDown() override {
    if (hadTz) ::setenv("TZ", oldTz.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

  std::string Part(const std::string& name) const { return ReadFile(caseDir / name); }
  std::string LogPath(const std::string& name) const { return logDir + "/" + name; }

  // One step of the case; a failure is said when it cannot be done.
  void Run(const std::vector<std::string>& w) {
    static const std::map<std::string, std::size_t> kWords = {{"append", 3}, {"write", 3}, {"create", 2},
                                                              {"rename", 3}, {"copy", 3},  {"truncate", 2},
                                                              {"remove", 2}, {"gzip", 2},  {"mtime", 4}};
    if (w[0] == "import") return Import(w);
    const auto words = kWords.find(w[0]);
    ASSERT_NE(words, kWords.end()) << "unknown step " << w[0];
    ASSERT_EQ(w.size(), words->second) << "step " << w[0] << " takes " << words->second - 1 << " arguments";
    if (w[0] == "append") WriteFile(LogPath(w[1]), ReadIfThere(LogPath(w[1])) + Part(w[2]));
    else if (w[0] == "write") WriteFile(LogPath(w[1]), Part(w[2]));
    else if (w[0] == "create") WriteFile(LogPath(w[1]), "");
    else if (w[0] == "rename") fs::rename(LogPath(w[1]), LogPath(w[2]));
    else if (w[0] == "copy") fs::copy_file(LogPath(w[1]), LogPath(w[2]));
    else if (w[0] == "truncate") fs::resize_file(LogPath(w[1]), 0);
    else if (w[0] == "remove") fs::remove(LogPath(w[1]));
    else if (w[0] == "mtime") ASSERT_TRUE(SetModified(LogPath(w[1]), w[2], w[3])) << w[1];
    else {
      WriteFile(LogPath(w[1] + ".gz"), Gzip(ReadFile(LogPath(w[1]))));
      fs::remove(LogPath(w[1]));
    }
  }

  static std::string ReadIfThere(const std::string& path) { return FileExists(path) ? ReadFile(path) : std::string(); }

  void Import(const std::vector<std::string>& w) {
    std::set<std::string> unreadable;
    bool noPppd = false, fails = false, fromJournal = journal;
    std::vector<std::string> files;
    for (std::size_t i = 1; i < w.size(); ++i) {
      if (w[i] == "from=journal" || w[i] == "from=files") {
        fromJournal = w[i] == "from=journal";
      } else if (w[i].starts_with("files=")) {
        std::istringstream names(w[i].substr(6));
        for (std::string name; std::getline(names, name, ',');) files.push_back(LogPath(name));
      } else if (w[i].starts_with("unreadable=")) {
        std::istringstream names(w[i].substr(11));
        for (std::string name; std::getline(names, name, ',');) unreadable.insert(LogPath(name));
      } else if (w[i] == "no-pppd") {
        noPppd = true;
      } else if (w[i] == "fails") {
        fails = true;
      } else {
        ADD_FAILURE() << "unknown import expectation " << w[i];
      }
    }
    ImportResult r;
    if (fromJournal) {
      SdSystemJournal sd(logDir);
      r = ImportPppdJournal(f.fs, f.system, sd);
    } else {
      const std::string log = FileExists(caseDir / "log") ? Trimmed(Part("log")) : "syslog";
      if (files.empty()) files = RotatedLogFiles(f.fs, logs, LogPath(log));
      r = ImportPppdLogFiles(f.fs, f.system, logs, files);
    }
    EXPECT_EQ(r.ok, !fails) << "import " << ++imports;
    std::set<std::string> named;
    for (const std::string& part : r.unreadableParts) named.insert(part.substr(0, part.find(": ")));
    EXPECT_EQ(named, unreadable) << "import " << imports;
    EXPECT_EQ(r.noPppdLines, noPppd) << "import " << imports;
  }

  fs::path caseDir;
  std::string tz, oldTz;
  bool hadTz = false;
  bool journal = false;
  int imports = 0;
  ImportFixture f;
  std::string logDir = f.dir / "log";
  PosixSystemLogFiles logs;
};

TEST(PppdCorpusCases, AreThere) { EXPECT_FALSE(Cases().empty()) << kCorpus; }

TEST_P(PppdCorpus, GivesTheExpectedSessions) {
  ASSERT_TRUE(FileExists(caseDir / "expected.csv")) << "a case needs expected.csv";
  std::vector<std::string> inputs;
  for (const auto& entry : fs::directory_iterator(caseDir))
    if (!IsCaseFile(entry.path().filename().string())) inputs.push_back(entry.path().filename().string());
  ASSERT_FALSE(inputs.empty()) << "a case needs a log";

  journal = std::find(inputs.begin(), inputs.end(), "journal.export") != inputs.end();
  if (journal) {
    if (JournalRemote().empty()) GTEST_SKIP() << "systemd-journal-remote is not installed (scripts/setup)";
    const auto r = RunProcess({JournalRemote(), "--output=" + LogPath("remote.journal"), "--split-mode=none",
                               (caseDir / "journal.export").string()});
    ASSERT_EQ(r.status, 0);
  }
  // Log files beside a journal: pppd's lines kept in both, as Debian does.
  for (const std::string& name : inputs) {
    if (name == "journal.export") continue;
    if (fs::is_directory(caseDir / name)) fs::create_directory(LogPath(name));
    else fs::copy_file(caseDir / name, LogPath(name));
  }
  if (FileExists(caseDir / "mtime")) {
    std::istringstream lines(Part("mtime"));
    for (std::string line; std::getline(lines, line);) {
      const auto w = Words(line);
      if (w.size() == 2) {
        for (const std::string& name : inputs) ASSERT_TRUE(SetModified(LogPath(name), w[0], w[1])) << name;
      } else if (w.size() == 3) {
        ASSERT_TRUE(SetModified(LogPath(w[0]), w[1], w[2])) << line;
      } else if (!w.empty()) {
        FAIL() << "mtime line: " << line;
      }
    }
  }

  std::vector<std::vector<std::string>> steps;
  if (FileExists(caseDir / "steps")) {
    std::istringstream lines(Part("steps"));
    for (std::string line; std::getline(lines, line);)
      if (auto w = Words(line); !w.empty() && !w[0].starts_with("#")) steps.push_back(std::move(w));
  } else {
    steps.push_back({"import"});
  }
  for (const auto& step : steps) {
    Run(step);
    if (HasFatalFailure()) return;
  }

  const ReportOutput report = RunReport("LC_ALL=C TZ='" + tz + "'", "--data '" + f.dir.path() + "' --settings '" +
                                                                        (f.dir / "Tallexer.ini") + "' sessions");
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.out, Part("expected.csv"));
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PppdCorpus, ::testing::ValuesIn(Cases()), CaseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PppdCorpus);

}  // namespace
