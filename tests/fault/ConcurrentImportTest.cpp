// Two copies of the import running at once on the same driver log while the
// driver keeps writing it: every line ends up stored exactly once, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "fault/ReportRun.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace {

constexpr int kDriverRuns = 8;
constexpr int kLinesPerRun = 20000;

std::vector<std::string> SimArgs(const std::string& out, int run) {
  return {PPPLOG_SIM,
          "--out",
          out,
          "--dialect",
          "2",
          "--lines",
          std::to_string(kLinesPerRun),
          "--from",
          "1997-01-01",
          "--to",
          "1999-12-31",
          "--seed",
          std::to_string(100 + run)};
}

TEST(ConcurrentImport, TwoCopiesWhileTheDriverWritesStoreEveryLineOnce) {
  TempDir dir;
  // The driver's whole output in one file, imported once, undisturbed.
  for (int run = 0; run < kDriverRuns; ++run) ASSERT_EQ(RunProcess(SimArgs(dir / "whole.txt", run)).status, 0);
  const Reference expected = ImportUndisturbed({ReadFile(dir / "whole.txt")});

  const ReportData data(dir / "data");
  std::atomic<bool> driverDone = false;
  std::atomic<int> failures = 0, importsThatStored = 0;
  const auto importer = [&] {
    for (bool last = false; !last;) {
      last = driverDone;
      const ReportRun run = data.Import();
      // Another copy holding the import lock, or the driver holding its log, is no failure.
      if (run.status != 0 || run.err != "") ++failures;
      if (run.out != ImportedText(0)) ++importsThatStored;
    }
  };
  std::thread a(importer), b(importer);
  // No ASSERT while the copies run: leaving with their threads unjoined would end
  // the whole test program instead of failing this test.
  int driverFailedAt = -1;
  for (int run = 0; run < kDriverRuns && driverFailedAt < 0; ++run) {
    if (RunProcess(SimArgs(data.DriverLog(), run)).status != 0) driverFailedAt = run;
    // Every other time, wait until a copy has taken the log, so it is imported in pieces.
    while (driverFailedAt < 0 && run % 2 == 0 && FileExists(data.DriverLog())) ::usleep(1000);
  }
  driverDone = true;
  a.join();
  b.join();
  ASSERT_EQ(driverFailedAt, -1) << "the driver's run failed";

  EXPECT_EQ(failures, 0);
  EXPECT_GE(importsThatStored, kDriverRuns / 2);
  EXPECT_TRUE(ReadFile(data.SessionLog()) == expected.sessionLog) << "lines lost, doubled or out of order";
  EXPECT_TRUE(ShowsSessions(data, expected.sessions));
  EXPECT_FALSE(FileExists(data.DriverLog()));
}

}  // namespace
