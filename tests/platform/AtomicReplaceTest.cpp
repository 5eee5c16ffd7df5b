// The whole-file replacement every file system runs, recorded call by call: the
// import journal with pppd's cursor, the settings and system.reg rest on each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <type_traits>

#include "platform/linux/PosixFileSystem.h"
#include "support/RecordingFileSystem.h"
#include "support/TempDir.h"

namespace {

using Kind = FileOperation::Kind;

// Linux runs the shared sequence too: an override of its own would be a copy the
// explorer never sees.
static_assert(std::is_same_v<decltype(&PosixFileSystem::WriteFileAtomically),
                             FileError (FileSystem::*)(const std::string&, std::string_view)>,
              "PosixFileSystem must replace files through FileSystem::WriteFileAtomically");

// The order makes the replacement hold through a crash. The new bytes are synced before the
// rename, so the real name does not come to point at contents that may not be on disk, and the
// folder is synced last, because the rename is a change to the folder and not to the file.
TEST(AtomicReplace, WritesSyncsRenamesThenSyncsTheFolder) {
  MemoryFileSystem memory;
  memory.Put("/d/a", "old");
  RecordingFileSystem fs(memory);
  ASSERT_EQ(fs.WriteFileAtomically("/d/a", "new"), FileError::None);

  std::vector<Kind> kinds;
  for (const FileOperation& op : fs.operations) kinds.push_back(op.kind);
  ASSERT_EQ(kinds, (std::vector<Kind>{Kind::Create, Kind::Write, Kind::FileSync, Kind::Rename, Kind::DirectorySync}));
  const auto& ops = fs.operations;
  // The temporary stands in the target's own folder, since a rename cannot cross file systems. The
  // first eight characters, "/d/a.tmp", are compared because the digits behind them may vary.
  EXPECT_TRUE(IsTemporaryName(ops[0].path)) << ops[0].path;
  EXPECT_EQ(ops[0].path.substr(0, 8), "/d/a.tmp");
  // The inode ties the write and the sync to the file just created; a sync of another file would
  // leave the new bytes unprotected.
  EXPECT_EQ(ops[1].inode, ops[0].inode);
  EXPECT_EQ(ops[1].data, "new");
  EXPECT_EQ(ops[2].inode, ops[0].inode);
  EXPECT_EQ(ops[3].path, ops[0].path);
  EXPECT_EQ(ops[3].to, "/d/a");
  EXPECT_EQ(ops[4].path, "/d");
  EXPECT_EQ(memory.Contents("/d/a"), "new");
  // One file is left because the rename used up the temporary's name.
  EXPECT_EQ(memory.files.size(), 1u);
}

// A full disk must cost nothing but the new contents: the error comes back, the old text stays,
// and the count of one file shows that the half-made temporary was removed.
TEST(AtomicReplace, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  MemoryFileSystem memory;
  memory.Put("/d/a", "old");
  memory.capacity = 2;  // the new bytes do not fit
  RecordingFileSystem fs(memory);
  EXPECT_EQ(fs.WriteFileAtomically("/d/a", "new contents"), FileError::NoSpace);
  EXPECT_EQ(memory.Contents("/d/a"), "old");
  EXPECT_EQ(memory.files.size(), 1u);
  // A rename after the failed write would put cut-off contents over the good file.
  for (const FileOperation& op : fs.operations) EXPECT_NE(op.kind, Kind::Rename);
}

TEST(AtomicReplace, RealFilesAreReplacedWithNothingLeftBeside) {
  TempDir dir;
  PosixFileSystem fs;
  WriteFile(dir / "a", "old");
  ASSERT_EQ(fs.WriteFileAtomically(dir / "a", "new"), FileError::None);
  EXPECT_EQ(ReadFile(dir / "a"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // A missing folder: nothing is made, and the error is told.
  EXPECT_EQ(fs.WriteFileAtomically(dir / "none/a", "new"), FileError::NotFound);
}

// A new folder is an entry in its parent, so the parent is what gets synced. The outer folder is
// made and synced before the inner one; /config exists already and is not made again.
TEST(CreateDirectories, EachFolderMadeIsSyncedIntoItsParent) {
  MemoryFileSystem memory;
  memory.Put("/config/old.ini", "x");
  RecordingFileSystem fs(memory);
  ASSERT_EQ(fs.CreateDirectories("/config/Tallexer/sub"), FileError::None);
  std::vector<std::pair<Kind, std::string>> done;
  for (const FileOperation& op : fs.operations) done.emplace_back(op.kind, op.path);
  EXPECT_EQ(done, (std::vector<std::pair<Kind, std::string>>{{Kind::CreateFolder, "/config/Tallexer"},
                                                             {Kind::DirectorySync, "/config"},
                                                             {Kind::CreateFolder, "/config/Tallexer/sub"},
                                                             {Kind::DirectorySync, "/config/Tallexer"}}));
  // Made already: nothing more.
  ASSERT_EQ(fs.CreateDirectories("/config/Tallexer"), FileError::None);
  EXPECT_EQ(fs.operations.size(), 4u);
}

// Asking again for folders that exist succeeds, so callers need not check first. A plain file
// refuses both as the last part of the path and in the middle of it, and keeps its contents.
TEST(CreateDirectories, RealFoldersAreMadeAndAFileInTheWayRefuses) {
  TempDir dir;
  PosixFileSystem fs;
  EXPECT_EQ(fs.CreateDirectories(dir / "a/b/c"), FileError::None);
  EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
  EXPECT_EQ(fs.CreateDirectories(dir / "a/b/c"), FileError::None);
  WriteFile(dir / "file", "x");
  EXPECT_NE(fs.CreateDirectories(dir / "file"), FileError::None);
  EXPECT_NE(fs.CreateDirectories(dir / "file/sub"), FileError::None);
  EXPECT_EQ(ReadFile(dir / "file"), "x");
}

TEST(AtomicReplace, TemporariesLeftByAnInterruptedReplaceAreRemoved) {
  TempDir dir;
  PosixFileSystem fs;
  for (const char* name : {"Tallexer.ini", "Tallexer.ini.tmp123456", "Tallexer.ini.tmp000002", "SesLog.jnl.tmp000001",
                           "Tallexer.ini.tmp12345", "xTallexer.ini.tmp123456"})
    WriteFile(dir / name, "x");
  std::filesystem::create_directory(dir / "sub");
  WriteFile(dir / "sub/Tallexer.ini.tmp654321", "x");
  // A name counts as left over when it is the target's name, ".tmp" and six digits. Here 123456
  // and 000002 match; five digits or a leading x do not.
  EXPECT_EQ(RemoveOrphanedTemporaries(fs, dir / "Tallexer.ini"), 2u);
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.insert(entry.path().filename());
  // Another file's temporaries may belong to a write under way that holds another lock.
  EXPECT_EQ(left, (std::set<std::string>{"Tallexer.ini", "SesLog.jnl.tmp000001", "Tallexer.ini.tmp12345",
                                         "xTallexer.ini.tmp123456", "sub"}));
  EXPECT_TRUE(FileExists(dir / "sub/Tallexer.ini.tmp654321"));  // only the file's own folder
  // A folder that does not exist gives a count of 0.
  EXPECT_EQ(RemoveOrphanedTemporaries(fs, dir / "missing/Tallexer.ini"), 0u);
}

TEST(AtomicReplace, TemporaryNamesAreKnownAgain) {
  struct Case {
    std::string name;
    bool temporary;
  };
  // The number is padded to six digits, so 7 becomes 000007. Five digits, a trailing letter,
  // letters for digits or no file name before ".tmp" all make the name an ordinary one, which a
  // cleanup must leave alone.
  const Case cases[] = {{TemporaryName("/d/Tallexer.ini", 7), true},
                        {TemporaryName("/d/system.reg", 123456), true},
                        {"/d/system.reg.tmp12345", false},
                        {"/d/system.reg.tmp1234567x", false},
                        {"/d/system.reg.tmpabcdef", false},
                        {".tmp123456", false},
                        {"/d/SesLog.log", false}};
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryName(c.name), c.temporary) << c.name;
  EXPECT_EQ(TemporaryName("/d/a", 7), "/d/a.tmp000007");
}

}  // namespace
