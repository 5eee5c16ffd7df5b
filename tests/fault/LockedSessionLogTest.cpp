// Another process holding locks on the session log. Locks on Linux are advisory:
// the program never locks SesLog.log itself, its copies take turns through the
// import lock SesLog.lck beside it. A lock that some other program (a backup, an
// editor) holds on SesLog.log therefore changes nothing, and a lock on SesLog.lck
// means another copy is importing: this one leaves the driver's log for a later
// import and still shows everything stored.
#include <gtest/gtest.h>

#include "fault/LockHolder.h"
#include "fault/ReportRun.h"
#include "ingest/ImportJournal.h"
#include "support/TempDir.h"
#include "types/LogEvent.h"

namespace {

struct LockCase {
  const char* name;
  bool flock, recordLock;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockOnTheSessionLog : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockOnTheSessionLog, StopsNeitherTheImportNorTheReading) {
  const TwoDriverLogs logs(11, 12);
  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  WriteFile(data.DriverLog(), logs.second);
  LockHolder holder(data.SessionLog(), GetParam().flock, GetParam().recordLock);
  ASSERT_TRUE(holder.Holding());

  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ImportedText(logs.SecondEvents()));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.after.sessionLog);
  EXPECT_TRUE(ShowsSessions(data, logs.after.sessions));
  EXPECT_TRUE(holder.Release()) << "the lock was taken away from the other process";
}

INSTANTIATE_TEST_SUITE_P(Locks, LockOnTheSessionLog,
                         ::testing::Values(LockCase{"Flock", true, false}, LockCase{"RecordLock", false, true},
                                           LockCase{"Both", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImportLockHeldByAnotherProcess, LeavesTheDriverLogForLaterAndStillShowsTheLog) {
  const TwoDriverLogs logs(11, 12);
  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  WriteFile(data.DriverLog(), logs.second);
  LockHolder importing(data.Folder() + "/" + kImportLockName, true, false);
  ASSERT_TRUE(importing.Holding());

  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ImportedText(0));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.before.sessionLog);
  EXPECT_TRUE(ReadFile(data.DriverLog()) == logs.second) << "the driver's log must stay where the next import finds it";
  EXPECT_TRUE(ShowsSessions(data, logs.before.sessions));

  EXPECT_TRUE(importing.Release());
  const ReportRun later = data.Import();
  EXPECT_EQ(later.status, 0);
  EXPECT_EQ(later.out, ImportedText(logs.SecondEvents()));
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.after.sessionLog);
  EXPECT_FALSE(FileExists(data.DriverLog()));
}

}  // namespace
