#include "platform/linux/PosixFileSystem.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

// Both ways of keeping a target: the system's RENAME_NOREPLACE, and the look-first
// fallback for file systems without it.
class PosixRenameNoReplace : public ::testing::TestWithParam<bool> {
 protected:
  FileError Rename(const std::string& from, const std::string& to) {
    return GetParam() ? fs.FileSystem::RenameNoReplace(from, to) : fs.RenameNoReplace(from, to);
  }
  PosixFileSystem fs;
};

TEST_P(PosixRenameNoReplace, KeepsAnExistingTarget) {
  TempDir dir;
  WriteFile(dir / "new", "new lines");
  WriteFile(dir / "pending", "old lines");
  EXPECT_EQ(Rename(dir / "new", dir / "pending"), FileError::Exists);
  EXPECT_EQ(ReadFile(dir / "pending"), "old lines");
  EXPECT_EQ(ReadFile(dir / "new"), "new lines");

  ASSERT_EQ(fs.Remove(dir / "pending"), FileError::None);
  EXPECT_EQ(Rename(dir / "new", dir / "pending"), FileError::None);
  EXPECT_EQ(ReadFile(dir / "pending"), "new lines");
  EXPECT_FALSE(FileExists(dir / "new"));
  EXPECT_EQ(Rename(dir / "new", dir / "other"), FileError::NotFound);
  EXPECT_EQ(Rename(dir / "new", dir / "pending"), FileError::NotFound);
}

INSTANTIATE_TEST_SUITE_P(Ways, PosixRenameNoReplace, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Fallback" : "System"; });

TEST(PosixFileSystem, BytesSentToTheDiskEarlyStayAsWritten) {
  // Blocks handed to the writeback one after another, one written over after it was
  // handed on, a cut while the writeback may still run, and the file closed at once.
  TempDir dir;
  PosixFileSystem fs;
  FileError error = FileError::None;
  std::string expected;
  {
    auto file = fs.OpenWrite(dir / "log", error);
    ASSERT_TRUE(file);
    for (int block = 0; block < 48; ++block) {
      const std::string bytes(65536, static_cast<char>('a' + block % 26));
      ASSERT_EQ(file->WriteAt(expected.size(), bytes.data(), bytes.size()), FileError::None);
      file->StartWriteback(expected.size(), bytes.size());
      expected += bytes;
    }
    ASSERT_EQ(file->WriteAt(65536, "rewritten", 9), FileError::None);
    expected.replace(65536, 9, "rewritten");
    ASSERT_EQ(file->Truncate(40 * 65536 + 7), FileError::None);
    expected.resize(40 * 65536 + 7);
  }
  EXPECT_EQ(ReadFile(dir / "log"), expected);
}
