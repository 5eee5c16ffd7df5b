// The driver's log that a killed import left behind (ppplog.txt.import) and that
// cannot be read now: another process holds it, or its mode lets only root read
// it. The new driver's log must wait with it and never take its name; once it can
// be read, both are stored, the older first. Real processes and real files.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "fault/LockHolder.h"
#include "fault/ReportRun.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"
#include "types/LogEvent.h"

namespace {

namespace fs = std::filesystem;

enum class Block { HeldByAnotherProcess, Mode0200 };

std::string Name(Block b) { return b == Block::HeldByAnotherProcess ? "HeldByAnotherProcess" : "Mode0200"; }
void PrintTo(Block b, std::ostream* os) { *os << Name(b); }

class UnreadablePendingDriverLog : public ::testing::TestWithParam<Block> {};

TEST_P(UnreadablePendingDriverLog, HoldsBackTheNewDriverLogUntilBothAreStoredInOrder) {
  const TwoDriverLogs logs(41, 42);
  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.PendingDriverLog(), logs.first);
  WriteFile(data.DriverLog(), logs.second);

  std::unique_ptr<LockHolder> holder;
  std::unique_ptr<OrdinaryUser> user;
  if (GetParam() == Block::HeldByAnotherProcess) {
    holder = std::make_unique<LockHolder>(data.PendingDriverLog(), true, false);
    ASSERT_TRUE(holder->Holding());
  } else {
    user = std::make_unique<OrdinaryUser>(dir.path());
    if (!user->Unusable().empty()) GTEST_SKIP() << "root ignores file modes, and " << user->Unusable();
    fs::permissions(data.PendingDriverLog(), fs::perms(0200));
  }
  ReportLimits as;
  if (user) as.user = user->Switch();

  const ReportRun run = data.Import(as);
  EXPECT_EQ(run.status, 0) << "lines that wait for a later import are no failure";
  EXPECT_EQ(run.out, ImportedText(0));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.PendingDriverLog()) == logs.first) << "the lines of the killed import were replaced";
  EXPECT_TRUE(ReadFile(data.DriverLog()) == logs.second) << "the new driver's log must wait where it is";
  EXPECT_FALSE(FileExists(data.SessionLog()));

  if (holder) {
    EXPECT_TRUE(holder->Release()) << "the lock was taken away from the other process";
  } else {
    fs::permissions(data.PendingDriverLog(), fs::perms(0644));
  }
  const ReportRun later = data.Import(as);
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, ImportedText(logs.after.sessionLog.size() / kLogEventSize));
  EXPECT_EQ(later.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.after.sessionLog) << "every line stored once, the older first";
  EXPECT_FALSE(FileExists(data.PendingDriverLog()));
  EXPECT_FALSE(FileExists(data.DriverLog()));
  EXPECT_TRUE(ShowsSessions(data, logs.after.sessions));
}

INSTANTIATE_TEST_SUITE_P(Blocks, UnreadablePendingDriverLog,
                         ::testing::Values(Block::HeldByAnotherProcess, Block::Mode0200),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
