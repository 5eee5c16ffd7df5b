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

}  // namespace
