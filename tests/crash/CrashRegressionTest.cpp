// The crash states that once lost or doubled data, each checked whole at the
// instant where it arose.
#include <gtest/gtest.h>

#include "crash/CrashExplorer.h"
#include "ingest/driverlog/OldLogImport.h"

namespace {

CrashExplorer ExplorerOf(const std::string& name) {
  for (CrashWorkflow& workflow : CrashWorkflows())
    if (workflow.name == name) return CrashExplorer(std::move(workflow));
  ADD_FAILURE() << "no workflow " << name;
  return CrashExplorer(CrashWorkflows().front());
}

using Kind = FileOperation::Kind;

// The conversion's journal reached the disk, but the new TempLog.log's name did not:
// the next start took the missing file for one already swapped in and retired
// Tallex.log, losing every converted event.
TEST(CrashRegression, OldLogJournalOnDiskBeforeTheConvertedLogsName) {
  CrashExplorer explorer = ExplorerOf("OldLogConversion");
  const std::size_t journalRenamed = explorer.After([](const FileOperation& op) {
    return op.kind == Kind::Rename && op.to == JoinPath(kCrashDataDir, kOldLogJournalName);
  });
  ASSERT_GT(journalRenamed, 0u);
  for (const std::string& problem : explorer.CheckAll(journalRenamed)) ADD_FAILURE() << problem;
}

// The Options dialog stored its additional connect time and its billing settings
// in two replaces of the settings file: a power cut between them left one half new.
TEST(CrashRegression, OptionsStoredHalfNew) {
  CrashExplorer explorer = ExplorerOf("SaveOptions");
  const std::size_t firstReplace =
      explorer.After([](const FileOperation& op) { return op.kind == Kind::Rename && op.to == kCrashSettingsPath; });
  ASSERT_GT(firstReplace, 0u);
  for (const std::string& problem : explorer.CheckAll(firstReplace)) ADD_FAILURE() << problem;
}

// The first start marked itself done in the settings before it switched logging
// on: a power cut that kept the mark but not the new system.reg left logging off
// for good.
TEST(CrashRegression, FirstStartMarkedDoneBeforeLoggingWasOn) {
  CrashExplorer explorer = ExplorerOf("FirstStart");
  const std::size_t switched =
      explorer.After([](const FileOperation& op) { return op.kind == Kind::Rename && op.to == kCrashRegistryPath; });
  ASSERT_GT(switched, 0u);
  for (const std::string& problem : explorer.CheckAll(switched)) ADD_FAILURE() << problem;
}

// The pppd workflows prove something only when their import stores connections:
// all of pppd's connections, one row each, below the header and the three stored before.
TEST(CrashRegression, PppdWorkflowsStoreTheirConnections) {
  for (const auto& [name, added] : {std::pair<const char*, std::size_t>{"PppdLogImport", 60},
                                    std::pair<const char*, std::size_t>{"PppdLogImportAfterRotation", 45}}) {
    const CrashExplorer explorer = ExplorerOf(name);
    EXPECT_EQ(explorer.Finished().shownRows, 1u + 3u + added) << name;
  }
}

}  // namespace
