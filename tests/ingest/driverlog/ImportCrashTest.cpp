// Kills real importing processes at many instants and checks that the next import
// leaves exactly the session log of an uninterrupted one.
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

std::string MakeDriverLog(const TempDir& dir, int lines) {
  std::string path = dir / "driver.txt";
  const auto r = RunProcess({PPPLOG_SIM, "--out", path, "--dialect", "2", "--lines", std::to_string(lines), "--from",
                             "1996-01-01", "--to", "1999-12-31", "--seed", "7"});
  EXPECT_EQ(r.status, 0);
  return path;
}

std::string DataDir(const TempDir& dir, const std::string& name, const std::string& driverLog) {
  std::string data = dir / name;
  std::filesystem::create_directories(data + "/WINDOWS");
  std::filesystem::copy_file(driverLog, data + "/WINDOWS/ppplog.txt");
  return data;
}

int Import(const std::string& data) { return RunProcess({DIALTALLY_REPORT, "--data", data, "import"}).status; }

// The import journal of a data folder says an import is under way.
bool JournalUnfinished(const std::string& data) {
  if (!FileExists(data + "/" + kImportJournalName)) return false;
  const auto journal = ImportJournal::Parse(ReadFile(data + "/" + kImportJournalName));
  return !journal || journal->state != ImportJournal::State::Idle;
}

}  // namespace

TEST(ImportCrash, KilledAtAnyInstantTheNextImportStoresEveryLineOnce) {
  TempDir dir;
  const std::string driverLog = MakeDriverLog(dir, 300000);
  const std::string reference = DataDir(dir, "reference", driverLog);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Import(reference), 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  const std::string expected = ReadFile(reference + "/SesLog.log");
  ASSERT_GT(expected.size(), 1000000u);

  // Spread the kills over the whole run, process start and final clean-up included.
  KillWindow window(took, 12345);
  const std::string windows = "/WINDOWS/";
  // The kills must really have landed inside imports for the test to mean anything:
  // rounds go on until enough did.
  for (int round = 0; round < 40 || (window.inside < 20 && round < 160); ++round) {
    const std::string data = DataDir(dir, "run" + std::to_string(round), driverLog);
    const std::string pending = data + windows + kDriverLogName + kPendingDriverLogSuffix;
    // Some rounds are killed twice before they may finish.
    for (int kill = 0; kill < 1 + round % 3; ++kill)
      window.Kill(
          {DIALTALLY_REPORT, "--data", data, "import"}, [&] { return FileExists(pending) || JournalUnfinished(data); },
          [&] { return !FileExists(data + windows + kDriverLogName) || FileExists(data + "/SesLog.log"); });
    ASSERT_EQ(Import(data), 0) << "round " << round;
    EXPECT_TRUE(ReadFile(data + "/SesLog.log") == expected) << "round " << round;
    EXPECT_FALSE(FileExists(data + "/WINDOWS/ppplog.txt")) << "round " << round;
    std::filesystem::remove_all(data);
  }
  EXPECT_GE(window.inside, 20) << window.Summary();
}

TEST(ImportCrash, TwoCopiesAtOnceStoreEveryLineOnce) {
  TempDir dir;
  const std::string driverLog = MakeDriverLog(dir, 200000);
  const std::string reference = DataDir(dir, "reference", driverLog);
  ASSERT_EQ(Import(reference), 0);
  const std::string expected = ReadFile(reference + "/SesLog.log");
  for (int round = 0; round < 5; ++round) {
    const std::string data = DataDir(dir, "run" + std::to_string(round), driverLog);
    const pid_t a = StartProcess({DIALTALLY_REPORT, "--data", data, "import"});
    const pid_t b = StartProcess({DIALTALLY_REPORT, "--data", data, "import"});
    EXPECT_EQ(WaitProcess(a), 0);
    EXPECT_EQ(WaitProcess(b), 0);
    // Whichever copy came second found nothing left, or the lock taken; one more finds nothing.
    ASSERT_EQ(Import(data), 0);
    EXPECT_TRUE(ReadFile(data + "/SesLog.log") == expected) << "round " << round;
  }
}
