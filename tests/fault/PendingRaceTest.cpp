// Another writer that puts lines under the pending driver log's name while the
// import is about to take that name: they are never written over, and every line
// of both logs is stored once, the pending ones first.
#include <gtest/gtest.h>

#include "fault/ReportRun.h"
#include "ingest/ImportJournal.h"
#include "support/FaultyFileSystem.h"
#include "support/ImportFixture.h"

namespace {

TEST(PendingDriverLogRace, ANameTakenMeanwhileIsNeverWrittenOver) {
  const std::string older = SimulatedDriverLog(2000, 51), newer = SimulatedDriverLog(2000, 52);
  // The same lines imported one log after the other, undisturbed.
  ImportFixture reference;
  WriteFile(reference.DriverLog(), older);
  ASSERT_TRUE(reference.Import().ok);
  WriteFile(reference.DriverLog(), newer);
  ASSERT_TRUE(reference.Import().ok);
  const std::string expected = ReadFile(reference.SessionLog());
  ASSERT_GT(expected.size(), 0u);

  ImportFixture f;
  FaultyFileSystem racing(f.fs);
  const std::string pending = f.DriverLog() + kPendingDriverLogSuffix;
  WriteFile(f.DriverLog(), newer);
  bool raced = false;
  racing.beforeRename = [&](const std::string& from, const std::string& to) {
    if (from != f.DriverLog() || to != pending || raced) return;
    raced = true;
    WriteFile(pending, older);
  };
  // The first import finds the name taken; the next ones store both logs in order.
  for (int run = 0; run < 3 && (FileExists(f.DriverLog()) || FileExists(pending)); ++run) {
    ImportDriverLog(racing, f.system);
    ASSERT_TRUE(!FileExists(pending) || ReadFile(pending) == older || ReadFile(pending) == newer);
    ASSERT_TRUE(FileExists(pending) || FileExists(f.DriverLog()) || ReadFile(f.SessionLog()).size() >= expected.size())
        << "a driver log vanished before its lines were stored";
  }
  EXPECT_TRUE(raced);
  EXPECT_FALSE(FileExists(f.DriverLog()));
  EXPECT_FALSE(FileExists(pending));
  EXPECT_TRUE(ReadFile(f.SessionLog()) == expected)
      << "session log of " << ReadFile(f.SessionLog()).size() << " bytes, not " << expected.size();
}

}  // namespace
