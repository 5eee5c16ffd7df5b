// Read-only data directories and driver logs, on real processes and real files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "fault/ReportRun.h"
#include "fault/ScratchMount.h"
#include "ingest/ImportJournal.h"
#include "support/TempDir.h"
#include "types/LogEvent.h"

namespace {

namespace fs = std::filesystem;

// Makes a folder read-only for the program and writable again: a read-only remount
// of a tmpfs over it when running as root, who ignores file modes, and otherwise
// the modes of the folder and of everything in it. Create it before the folder.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const std::string& folder) : folder_(folder) {
    if (::geteuid() == 0) mount_ = std::make_unique<ScratchMount>(folder, 64 << 20);
    fs::create_directories(folder);
  }

  // Why the folder cannot be made read-only here; empty when it can.
  std::string Unusable() const {
    return mount_ && !mount_->Mounted() ? "root ignores file modes, and " + mount_->Why() : "";
  }

  bool Set(bool readOnly) {
    if (mount_) return mount_->SetReadOnly(readOnly);
    std::error_code error;
    const auto mode = [readOnly](bool folder) {
      return readOnly ? (folder ? fs::perms(0555) : fs::perms(0444)) : (folder ? fs::perms(0755) : fs::perms(0644));
    };
    for (auto it = fs::recursive_directory_iterator(folder_, error); it != fs::recursive_directory_iterator();
         it.increment(error))
      fs::permissions(it->path(), mode(it->is_directory()), error);
    fs::permissions(folder_, mode(true), error);
    return !error;
  }

 private:
  std::string folder_;
  std::unique_ptr<ScratchMount> mount_;
};

// An import that could not write: false, nothing stored or moved, not a word said.
void ExpectRefused(const ReportData& data, const TwoDriverLogs& logs) {
  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, ImportedText(0));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.before.sessionLog);
  EXPECT_TRUE(ReadFile(data.DriverLog()) == logs.second) << "the driver's log must stay where it was";
  EXPECT_FALSE(FileExists(data.PendingDriverLog()));
  EXPECT_FALSE(FileExists(data.Folder() + "/" + kImportJournalName));
  EXPECT_TRUE(ShowsSessions(data, logs.before.sessions)) << "the stored log is still shown";
}

void ExpectStored(const ReportData& data, const TwoDriverLogs& logs) {
  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, ImportedText(logs.SecondEvents()));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.after.sessionLog) << "every line is stored exactly once";
  EXPECT_FALSE(FileExists(data.DriverLog()));
}

class ReadOnlyDataDirectory : public ::testing::TestWithParam<bool> {};

TEST_P(ReadOnlyDataDirectory, ImportsNothingShowsTheLogAndImportsOnceWritable) {
  TempDir dir;
  ReadOnlyFolder folder(dir / "data");
  if (const std::string why = folder.Unusable(); !why.empty()) GTEST_SKIP() << why;
  const TwoDriverLogs logs(21, 22);
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  if (GetParam()) WriteFile(data.Folder() + "/" + kImportLockName, "");
  WriteFile(data.DriverLog(), logs.second);

  ASSERT_TRUE(folder.Set(true));
  ExpectRefused(data, logs);
  ASSERT_TRUE(folder.Set(false));
  ExpectStored(data, logs);
}

TEST_P(ReadOnlyDataDirectory, WithoutADriverLogHasNothingToImport) {
  TempDir dir;
  ReadOnlyFolder folder(dir / "data");
  if (const std::string why = folder.Unusable(); !why.empty()) GTEST_SKIP() << why;
  const TwoDriverLogs logs(21, 22);
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  if (GetParam()) WriteFile(data.Folder() + "/" + kImportLockName, "");

  ASSERT_TRUE(folder.Set(true));
  const ReportRun run = data.Import();
  EXPECT_EQ(run.status, 0) << "nothing to import is no failure";
  EXPECT_EQ(run.out, ImportedText(0));
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadFile(data.SessionLog()) == logs.before.sessionLog);
  EXPECT_TRUE(ShowsSessions(data, logs.before.sessions));
  ASSERT_TRUE(folder.Set(false));
}

INSTANTIATE_TEST_SUITE_P(LockFile, ReadOnlyDataDirectory, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AlreadyThere" : "NotYetCreated"; });

TEST(ReadOnlyDriverLog, IsImportedAndDeleted) {
  const TwoDriverLogs logs(21, 22);
  TempDir dir;
  const ReportData data(dir / "data");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  WriteFile(data.DriverLog(), logs.second);
  fs::permissions(data.DriverLog(), fs::perms(0444));
  ExpectStored(data, logs);
}

TEST(ReadOnlyDriverFolder, TheDriverLogThatCannotBeDeletedIsNotImported) {
  TempDir dir;
  ReadOnlyFolder windows(dir / "windows");
  if (const std::string why = windows.Unusable(); !why.empty()) GTEST_SKIP() << why;
  const TwoDriverLogs logs(21, 22);
  ReportData data(dir / "data");
  data.SetWindowsFolder(dir / "windows");
  WriteFile(data.SessionLog(), logs.before.sessionLog);
  WriteFile(data.DriverLog(), logs.second);

  ASSERT_TRUE(windows.Set(true));
  // Importing lines it cannot delete would store them again at the next import.
  ExpectRefused(data, logs);
  ASSERT_TRUE(windows.Set(false));
  ExpectStored(data, logs);
}

}  // namespace
