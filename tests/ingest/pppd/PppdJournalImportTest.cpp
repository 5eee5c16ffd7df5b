// pppd's connections from real journal files, built by systemd-journal-remote from
// export-format fixtures and read through sd-journal.
#include "ingest/pppd/PppdJournalImport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "TestData.h"
#include "ingest/ImportJournal.h"
#include "platform/linux/SdSystemJournal.h"
#include "store/SessionTableBuilder.h"
#include "support/ImportFixture.h"
#include "support/Process.h"

namespace {

std::string JournalRemote() {
  for (const char* path : {"/lib/systemd/systemd-journal-remote", "/usr/lib/systemd/systemd-journal-remote"})
    if (std::filesystem::exists(path)) return path;
  return {};
}

std::string Fixture(const std::string& name) { return std::string(kTestDataDir) + "/pppd/" + name; }

class PppdJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (JournalRemote().empty()) GTEST_SKIP() << "systemd-journal-remote is not installed (scripts/setup)";
    // The fixtures' stamps are read back in local time: make that UTC.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::filesystem::create_directory(journalDir);
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }
  // Appends the entries of an export-format fixture to the journal file.
  void Add(const std::string& fixture) {
    const auto r = RunProcess(
        {JournalRemote(), "--output=" + journalDir + "/remote.journal", "--split-mode=none", Fixture(fixture)});
    ASSERT_EQ(r.status, 0);
  }
  ImportResult Import() {
    SdSystemJournal journal(journalDir);
    return ImportPppdJournal(f.fs, f.system, journal);
  }
  std::vector<std::string> Shown() { return f.Shown(); }
  ImportFixture f;
  std::string journalDir = f.dir / "journal";
};

TEST_F(PppdJournal, GivesTheConnectionOnceAsItGrows) {
  Add("connection-start.export");
  EXPECT_EQ(Import().events, 1u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-10 17:02:09.."});
  EXPECT_EQ(Import().events, 0u);
  Add("connection-end.export");
  const ImportResult r = Import();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.events, 3u);
  EXPECT_EQ(Import().events, 0u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-10 17:02:09..2024-11-10 17:40:51 123456/7890123"});
}

TEST_F(PppdJournal, ReadInOneGoGivesTheSame) {
  Add("connection-start.export");
  Add("connection-end.export");
  EXPECT_EQ(Import().events, 4u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-10 17:02:09..2024-11-10 17:40:51 123456/7890123"});
}

// Any user can send "pppd" lines (logger -t pppd); only what the journal itself says
// of the sender counts.
TEST_F(PppdJournal, LinesOthersSendInPppdsNameAreIgnored) {
  Add("connection-start.export");
  Add("forged-lines.export");
  Add("connection-end.export");
  EXPECT_TRUE(Import().ok);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-10 17:02:09..2024-11-10 17:40:51 123456/7890123"});
}

// A pppd killed by the machine's restart never ends its connection: the new boot
// does, at its last line, and connections of the new boot are not held behind it.
TEST_F(PppdJournal, ANewBootEndsWhatTheOldOneLeftOpen) {
  const std::vector<std::string> expected = {"2024-11-10 17:02:09..2024-11-10 17:02:12 0/0",
                                             "2024-11-10 18:00:05..2024-11-10 18:30:00 1000/2000"};
  for (const bool acrossImports : {false, true}) {
    SCOPED_TRACE(acrossImports);
    std::filesystem::remove_all(journalDir);
    std::filesystem::create_directory(journalDir);
    std::filesystem::remove(f.SessionLog());
    std::filesystem::remove(f.dir / kImportJournalName);
    Add("connection-start.export");
    if (acrossImports) {
      EXPECT_EQ(Import().events, 1u);
    }
    Add("new-boot.export");
    EXPECT_TRUE(Import().ok);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Import().events, 0u);
  }
}

TEST_F(PppdJournal, CorruptedEntriesNeitherCrashNorDouble) {
  Add("connection-start.export");
  Add("connection-end.export");
  const std::string file = journalDir + "/remote.journal";
  const auto size = std::filesystem::file_size(file);
  for (std::uintmax_t at = 0; at < size; at += 4096) {
    // Damage the middle of every page past the header: entries, their data and the indexes.
    if (at == 0) continue;
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(at + 100));
    out.write("\xde\xad\xbe\xef\xde\xad\xbe\xef", 8);
  }
  Import();
  const auto first = Shown();
  EXPECT_LE(first.size(), 1u);
  EXPECT_EQ(Import().events, 0u);
  EXPECT_EQ(Shown(), first);
}

TEST_F(PppdJournal, AJournalThatCannotBeOpenedIsReportedAndTouchesNothing) {
  journalDir = f.dir / "nowhere";
  const ImportResult r = Import();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.sourceError, FileError::None);
  EXPECT_FALSE(FileExists(f.SessionLog()));
}

TEST_F(PppdJournal, TheCommandLineReadsTheJournal) {
  Add("connection-start.export");
  Add("connection-end.export");
  const auto r =
      RunProcess({DIALTALLY_REPORT, "--data", f.dir.path(), "import", "--pppd-journal", "--journal-dir", journalDir});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "imported 4 events\n");
  EXPECT_EQ(Shown(), std::vector<std::string>{"2024-11-10 17:02:09..2024-11-10 17:40:51 123456/7890123"});
}

}  // namespace
