// Kills real imports of pppd's syslog files at many instants and checks that the
// next import leaves exactly the session log of an uninterrupted one.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "ingest/ImportJournal.h"
#include "support/KillWindow.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

// A rotated pppd log: log.2.gz, log.1 and log.
std::vector<std::string> MakeLog(const TempDir& dir, int connections) {
  const std::string path = dir / "log";
  const auto r =
      RunProcess({PPPLOG_SIM, "--out", path, "--format", "syslog", "--connections", std::to_string(connections),
                  "--from", "2023-06-01", "--to", "2024-05-31", "--seed", "11", "--noise", "2", "--rotations", "2"});
  EXPECT_EQ(r.status, 0);
  return {path + ".2.gz", path + ".1", path};
}

std::vector<std::string> ImportArgs(const std::string& data, const std::vector<std::string>& files) {
  std::vector<std::string> args = {DIALTALLY_REPORT, "--data", data, "import", "--pppd-log"};
  args.insert(args.end(), files.begin(), files.end());
  return args;
}

}  // namespace

TEST(PppdImportCrash, KilledAtAnyInstantTheNextImportStoresEveryConnectionOnce) {
  TempDir dir;
  // About 16 MB a file, many of the scanner's chunks, and a session log over 1 MB; a
  // larger log made the rounds of the sanitizer build on a loaded machine outlast the
  // test's time limit.
  const auto files = MakeLog(dir, 20000);
  const std::string reference = dir / "reference";
  std::filesystem::create_directory(reference);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(RunProcess(ImportArgs(reference, files)).status, 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const std::string expected = ReadFile(reference + "/SesLog.log");
  ASSERT_GT(expected.size(), 1000000u);
  // Nothing new on a second run.
  EXPECT_EQ(RunProcess(ImportArgs(reference, files)).out, "imported 0 events\n");

  KillWindow window(took, 4242);
  // Only a kill that left the journal pending was inside an import; rounds go on
  // until enough were.
  for (int round = 0; round < 20 || (window.inside < 12 && round < 80); ++round) {
    const std::string data = dir / ("run" + std::to_string(round));
    const std::string journal = data + "/" + kImportJournalName;
    std::filesystem::create_directory(data);
    for (int kill = 0; kill < 1 + round % 3; ++kill)
      window.Kill(
          ImportArgs(data, files),
          [&] {
            if (!FileExists(journal)) return false;
            const auto kept = ImportJournal::Parse(ReadFile(journal));
            return !kept || kept->state != ImportJournal::State::Idle;
          },
          [&] { return FileExists(journal) || FileExists(data + "/SesLog.log"); });
    ASSERT_EQ(RunProcess(ImportArgs(data, files)).status, 0) << "round " << round;
    EXPECT_TRUE(ReadFile(data + "/SesLog.log") == expected) << "round " << round;
    std::filesystem::remove_all(data);
  }
  EXPECT_GE(window.inside, 12) << window.Summary();
}

TEST(PppdImportCrash, TwoCopiesAtOnceStoreEveryConnectionOnce) {
  TempDir dir;
  const auto files = MakeLog(dir, 20000);
  const std::string reference = dir / "reference";
  std::filesystem::create_directory(reference);
  ASSERT_EQ(RunProcess(ImportArgs(reference, files)).status, 0);
  const std::string expected = ReadFile(reference + "/SesLog.log");
  for (int round = 0; round < 4; ++round) {
    const std::string data = dir / ("run" + std::to_string(round));
    std::filesystem::create_directory(data);
    const pid_t a = StartProcess(ImportArgs(data, files));
    const pid_t b = StartProcess(ImportArgs(data, files));
    EXPECT_EQ(WaitProcess(a), 0);
    EXPECT_EQ(WaitProcess(b), 0);
    ASSERT_EQ(RunProcess(ImportArgs(data, files)).status, 0);
    EXPECT_TRUE(ReadFile(data + "/SesLog.log") == expected) << "round " << round;
  }
}
