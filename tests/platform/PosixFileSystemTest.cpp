#include "platform/linux/PosixFileSystem.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

TEST(PosixFileSystem, RenameNoReplaceKeepsAnExistingTarget) {
  TempDir dir;
  PosixFileSystem fs;
  WriteFile(dir / "new", "new lines");
  WriteFile(dir / "pending", "old lines");
  EXPECT_EQ(fs.RenameNoReplace(dir / "new", dir / "pending"), FileError::Exists);
  EXPECT_EQ(ReadFile(dir / "pending"), "old lines");
  EXPECT_EQ(ReadFile(dir / "new"), "new lines");

  ASSERT_EQ(fs.Remove(dir / "pending"), FileError::None);
  EXPECT_EQ(fs.RenameNoReplace(dir / "new", dir / "pending"), FileError::None);
  EXPECT_EQ(ReadFile(dir / "pending"), "new lines");
  EXPECT_FALSE(FileExists(dir / "new"));
  EXPECT_EQ(fs.RenameNoReplace(dir / "new", dir / "other"), FileError::NotFound);
}
