/*
 * Fills folders with the files that interrupted writes leave behind and checks which of them the
 * cleanup at the start removes. Temporaries of the program's own files go, while the files
 * themselves and names belonging to the driver's log stay. A temporary whose file is locked stays
 * as well, since its writer may still be at work.
 */
#include "app/core/LeftTemporaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ingest/ImportRecovery.h"
#include "platform/linux/PosixFileSystem.h"
#include "support/TempDir.h"

namespace {

void Touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }

// Lock files are left out, so the comparison does not depend on whether taking a lock leaves a
// file behind.
std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!entry.path().filename().string().ends_with(".lock") && entry.path().filename() != "SesLog.lck")
      names.insert(entry.path().filename());
  return names;
}

}  // namespace

TEST(LeftTemporaries, TheNextStartRemovesWhatACutLeft) {
  TempDir dir;
  const std::filesystem::path data = dir / "data";
  const std::filesystem::path config = dir / "config";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(config);
  // A temporary is named after its file, with .tmp and six digits added.
  for (const char* name : {"SesLog.log", "SesLog.jnl", "SesLog.jnl.tmp401223", "OldLog.jnl.tmp000007", "system.reg",
                           "system.reg.tmp999999", "ppplog.txt.tmp123456"})
    Touch(data / name);
  for (const char* name : {"Tallexer.ini", "Tallexer.ini.tmp000001", "Tallexer.ini.tmp654321"}) Touch(config / name);
  PosixFileSystem fs;
  // The data argument is a folder, but the last one is the settings file itself, whose temporaries
  // lie beside it.
  RemoveLeftTemporaries(fs, data, config / "Tallexer.ini");
  // The driver's log is not the program's to replace: a name like a temporary's stays.
  EXPECT_EQ(Names(data), (std::set<std::string>{"SesLog.log", "SesLog.jnl", "system.reg", "ppplog.txt.tmp123456"}));
  EXPECT_EQ(Names(config), (std::set<std::string>{"Tallexer.ini"}));
}

TEST(LeftTemporaries, AFileAnotherCopyIsWritingKeepsItsTemporary) {
  TempDir dir;
  std::filesystem::create_directories(dir / "data");
  Touch(dir / "data/SesLog.jnl.tmp401223");
  Touch(dir / "Tallexer.ini.tmp000001");
  PosixFileSystem fs;
  FileError error = FileError::None;
  // Another running copy in the middle of an import and of a settings save.
  const auto importing = LockSessionLog(fs, dir / "data", false, error);
  ASSERT_TRUE(importing);
  const auto saving = fs.LockFile(dir / "Tallexer.ini.lock", false, error);
  ASSERT_TRUE(saving);
  // Both locks are held in named variables and so last until the test ends; released earlier, they
  // would no longer protect the two temporaries during this call.
  RemoveLeftTemporaries(fs, dir / "data", dir / "Tallexer.ini");
  EXPECT_TRUE(std::filesystem::exists(dir / "data/SesLog.jnl.tmp401223"));
  EXPECT_TRUE(std::filesystem::exists(dir / "Tallexer.ini.tmp000001"));
}
