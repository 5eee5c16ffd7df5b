/*
 * Checks the import source for live links and the lock that shows whether a recorder runs. The
 * source's Import adds no events, because the recorder stores the connections itself.
 * IsRecorderRunning and TakeRecorderLock use the same lock file, so a mere look can stand in a
 * starting recorder's way for an instant; TakeRecorderLock therefore tries several times and calls
 * the given function between tries.
 */
#include "ingest/live/LiveSource.h"

#include <gtest/gtest.h>

#include "ingest/live/LiveRecorder.h"
#include "support/ImportFixture.h"

namespace {

const DateTime kBase = *MakeDateTime(2026, 3, 2, 9, 0, 0);

TEST(LiveSource, ImportsNothingOfItsOwnAndLeavesTheRecordersCursor) {
  ImportFixture f;
  LiveRecorder recorder(f.fs, f.system);
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  recorder.Links().Update({{"wwan0", "4", "statistics", 0, 0}}, true, {kBase, 10});
  recorder.Links().Update({{"wwan0", "4", "statistics", 700, 800}}, true, {DateTime{kBase.seconds + 60}, 70});
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  LiveSource source(f.fs, f.system);
  const ImportResult result = source.Import({kLiveSourceKey, "", true});
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.events, 0u);
  LiveRecorder next(f.fs, f.system);
  ASSERT_EQ(next.Resume("boot"), StoreOutcome::Stored);
  ASSERT_EQ(next.Links().Open().size(), 1u);
  // 800 is the count from before the import, so the import left the recorder's cursor in place.
  EXPECT_EQ(next.Links().Open()[0].received, 800);
}

TEST(LiveSource, TellsWhetherTheRecorderRuns) {
  ImportFixture f;
  EXPECT_FALSE(IsRecorderRunning(f.fs, f.dir.path()));
  {
    FileError error = FileError::None;
    const auto lock = f.fs.LockFile(f.dir / kRecorderLockName, false, error);
    ASSERT_TRUE(lock);
    EXPECT_TRUE(IsRecorderRunning(f.fs, f.dir.path()));
  }
  EXPECT_FALSE(IsRecorderRunning(f.fs, f.dir.path()));
}

TEST(LiveSource, ARecorderStartingWhileAWindowLooksTakesTheLockAllTheSame) {
  ImportFixture f;
  FileError error = FileError::None;
  auto looking = f.fs.LockFile(f.dir / kRecorderLockName, false, error);  // IsRecorderRunning's instant
  ASSERT_TRUE(looking);
  int pauses = 0;
  const auto lock = TakeRecorderLock(f.fs, f.dir.path(), error, [&] {
    // The first two tries find the lock taken, the second pause frees it and the third try gets
    // it, which needs kRecorderLockTries to be at least 3.
    if (++pauses == 2) looking.reset();
  });
  EXPECT_TRUE(lock);
  // The Busy of the failed tries must not remain in error after a success.
  EXPECT_EQ(error, FileError::None);
  EXPECT_EQ(pauses, 2);
  EXPECT_TRUE(IsRecorderRunning(f.fs, f.dir.path()));
}

TEST(LiveSource, ARecorderHoldingTheLockKeepsASecondOneOut) {
  ImportFixture f;
  FileError error = FileError::None;
  const auto first = TakeRecorderLock(f.fs, f.dir.path(), error, [] {});
  ASSERT_TRUE(first);
  int pauses = 0;
  EXPECT_FALSE(TakeRecorderLock(f.fs, f.dir.path(), error, [&] { ++pauses; }));
  EXPECT_EQ(error, FileError::Busy);
  // Pauses fall only between tries, with none after the last one.
  EXPECT_EQ(pauses, kRecorderLockTries - 1);
}

TEST(LiveSource, TheFirstStartOffersItOnlyWhileNetworkManagerRuns) {
  ImportFixture f;
  // The third argument stands for NetworkManager running, so the result does not depend on the
  // machine the test runs on.
  EXPECT_FALSE(LiveSource(f.fs, f.system, false).Find());
  const auto found = LiveSource(f.fs, f.system, true).Find();
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->logFile.empty());
  EXPECT_NE(found->question.find("systemctl --user enable --now dialtally-recorder"), std::string::npos);
  EXPECT_FALSE(found->text.empty());
}

}  // namespace
