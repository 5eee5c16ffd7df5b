// The states the crash-state generator builds for small recorded runs: exactly
// those a POSIX file system may leave.
#include <gtest/gtest.h>

#include <set>

#include "support/CrashStates.h"

namespace {

std::set<FileState> All(const CrashStates& states, std::size_t done) {
  std::mt19937 random(1);
  const auto list = states.States(done, SIZE_MAX, random);
  return {list.begin(), list.end()};
}

TEST(CrashStatesModel, UnsyncedWritesAreMissingOrCutAtSectorBoundaries) {
  MemoryFileSystem memory;
  memory.Put("/d/old", "kept");
  RecordingFileSystem fs(memory);
  FileError error = FileError::None;
  auto file = fs.OpenWrite("/d/new", error);
  const std::string data(1100, 'x');
  file->WriteAt(100, data.data(), data.size());
  fs.SyncDirectory("/d");
  const CrashStates states(fs);
  // The write reaches the disk up to 512 or 1024 bytes into the file, wholly, or
  // not at all; and the file may have grown to its new size with zeros meanwhile.
  const std::string zeros(100, '\0');
  const std::set<std::string> contents = {"",
                                          zeros + data.substr(0, 412),
                                          zeros + data.substr(0, 924),
                                          zeros + data,
                                          std::string(1200, '\0'),
                                          zeros + data.substr(0, 412) + std::string(688, '\0'),
                                          zeros + data.substr(0, 924) + std::string(176, '\0')};
  std::set<FileState> expected;
  for (const std::string& c : contents) expected.insert(FileState{{"/d/old", "kept"}, {"/d/new", c}});
  EXPECT_EQ(All(states, 3), expected);
  EXPECT_EQ(states.Count(3), 8u);
  // Before the folder was synced the file may also not be there at all.
  std::set<FileState> before = expected;
  before.insert(FileState{{"/d/old", "kept"}});
  EXPECT_EQ(All(states, 2), before);
  EXPECT_EQ(All(states, 0), (std::set<FileState>{FileState{{"/d/old", "kept"}}}));
}

TEST(CrashStatesModel, SyncedDataSurvivesAndUnsyncedRenamesMayNotHaveHappened) {
  MemoryFileSystem memory;
  memory.Put("/d/a", "old");
  memory.Put("/e/b", "other");
  RecordingFileSystem fs(memory);
  ASSERT_EQ(fs.WriteFileAtomically("/d/a", "new"), FileError::None);
  FileError error = FileError::None;
  auto other = fs.OpenWrite("/e/b", error);
  other->WriteAt(0, "OTHER", 5);
  other->Sync();
  ASSERT_EQ(fs.Rename("/e/b", "/e/c"), FileError::None);
  const CrashStates states(fs);
  const std::string temp = fs.operations.front().path;
  const std::size_t replaced = 5;  // create, write, fsync, rename, folder fsync
  EXPECT_EQ(All(states, replaced), (std::set<FileState>{FileState{{"/d/a", "new"}, {"/e/b", "other"}}}));
  // Before the folder fsync: the old file, or the new one under its name; the
  // temporary file there or not.
  EXPECT_EQ(All(states, replaced - 1),
            (std::set<FileState>{FileState{{"/d/a", "old"}, {"/e/b", "other"}},
                                 FileState{{"/d/a", "old"}, {temp, "new"}, {"/e/b", "other"}},
                                 FileState{{"/d/a", "new"}, {"/e/b", "other"}}}));
  // The synced write survives; the rename after it may or may not have happened.
  EXPECT_EQ(All(states, states.OperationCount()), (std::set<FileState>{FileState{{"/d/a", "new"}, {"/e/b", "OTHER"}},
                                                                       FileState{{"/d/a", "new"}, {"/e/c", "OTHER"}}}));
}

TEST(CrashStatesModel, WritesToTwoFilesReachTheDiskInEitherOrder) {
  MemoryFileSystem memory;
  memory.Put("/d/a", "");
  memory.Put("/d/b", "");
  RecordingFileSystem fs(memory);
  FileError error = FileError::None;
  fs.OpenWrite("/d/a", error)->WriteAt(0, "1", 1);
  fs.OpenWrite("/d/b", error)->WriteAt(0, "2", 1);
  const CrashStates states(fs);
  // Each file empty, written, or grown by a byte that never arrived, whatever the other holds.
  std::set<FileState> expected;
  const std::string kinds[] = {"", "1", std::string(1, '\0')};
  for (const std::string& a : kinds)
    for (const std::string& b : kinds) expected.insert(FileState{{"/d/a", a}, {"/d/b", b == "1" ? "2" : b}});
  EXPECT_EQ(All(states, 2), expected);
}

TEST(CrashStatesModel, WritesToOneFileReachTheDiskInAnyOrder) {
  MemoryFileSystem memory;
  memory.Put("/d/a", "");
  RecordingFileSystem fs(memory);
  FileError error = FileError::None;
  auto file = fs.OpenWrite("/d/a", error);
  file->WriteAt(0, "AB", 2);
  file->WriteAt(2, "CD", 2);
  const CrashStates states(fs);
  std::set<std::string> contents;
  for (const FileState& state : All(states, 2)) contents.insert(state.at("/d/a"));
  // The second write may arrive without the first, and the size without either.
  EXPECT_EQ(contents, (std::set<std::string>{"", std::string(4, '\0'), "AB", std::string("AB\0\0", 4),
                                             std::string("\0\0CD", 4), "ABCD"}));
}

TEST(CrashStatesModel, AFolderMadeMayVanishWithItsFilesUntilItsParentIsSynced) {
  MemoryFileSystem memory;
  memory.Put("/c/keep", "k");
  RecordingFileSystem fs(memory);
  ASSERT_EQ(fs.MakeFolder("/c/new"), FileError::None);
  ASSERT_EQ(fs.WriteFileAtomically("/c/new/a", "settings"), FileError::None);
  fs.SyncDirectory("/c");
  const CrashStates states(fs);
  const std::size_t all = states.OperationCount();
  // Everything synced once the parent is.
  EXPECT_EQ(All(states, all), (std::set<FileState>{FileState{{"/c/keep", "k"}, {"/c/new/a", "settings"}}}));
  // Before: the file is durable in its folder, but the folder itself may be gone.
  EXPECT_EQ(All(states, all - 1),
            (std::set<FileState>{FileState{{"/c/keep", "k"}}, FileState{{"/c/keep", "k"}, {"/c/new/a", "settings"}}}));
}

}  // namespace
