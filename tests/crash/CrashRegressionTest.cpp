// The crash states that once lost or doubled data, each checked whole at the
// instant where it arose.
#include <gtest/gtest.h>

#include "crash/CrashExplorer.h"
#include "ingest/OldLogImport.h"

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

}  // namespace
