/*
 * Checks how the Windows version and directories are worked out from the CurrentVersion key of a
 * registry file, and what stands in when the file or a value is missing. The fixture puts a
 * LinuxSystemInfo on a real file system and a real RegFileRegistry in a temporary directory. Tests
 * rewrite or remove system.reg and ask the same object again, so they pass only if the current
 * content is seen on each call. The default data directory depends on the environment instead and
 * is tested without the fixture.
 */
#include "platform/linux/LinuxSystemInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "adapter/DialUpAdapter.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "support/TempDir.h"

namespace {

class LinuxSystemInfoTest : public ::testing::Test {
 protected:
  // Replaces the whole file, so values from an earlier call are gone. The caller supplies the line
  // ends; an empty string leaves the key present but without values.
  void Values(const std::string& lines) {
    WriteFile(dir / "system.reg",
              "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\r\n" + lines);
  }
  OsVersionInfo Version() {
    // The nines make a field that was never filled in show up as a wrong version.
    OsVersionInfo info{9, 9, 9};
    EXPECT_TRUE(system.GetVersionEx(info));
    return info;
  }

  // The order matters: each member is built from those above it, and the directory is destroyed
  // last.
  TempDir dir;
  PosixFileSystem fs;
  RegFileRegistry registry{fs, dir / "system.reg"};
  LinuxSystemInfo system{fs, registry, dir.path()};
};

// Minor is printed as a number, so "4.00.950" becomes "1 4.0", while 4.1 and 4.10 stay different.
std::string Describe(const OsVersionInfo& v) {
  return std::to_string(v.platformId) + " " + std::to_string(v.major) + "." + std::to_string(v.minor);
}

}  // namespace

TEST(ParseVersionNumber, Table) {
  const std::pair<const char*, const char*> cases[] = {
      {"4.00.950", "1 4.0"},
      {"4.00.1111", "1 4.0"},
      {"4.10.1998", "1 4.10"},
      {"4.10.2222", "1 4.10"},
      {"4.90.3000", "1 4.90"},
      {"4.10", "1 4.10"},
      {"4.1", "1 4.1"},
      {"5.0.2195", "1 5.0"},
      {"4.10.", "1 4.10"},
      {"Windows NT", "2 0.0"},
      {"", "2 0.0"},
      {"4", "2 0.0"},
      {"4.", "2 0.0"},
      {".10", "2 0.0"},
      {"4.1x", "2 0.0"},
      {"4,10", "2 0.0"},
      {"x4.10", "2 0.0"},
      {"1234567890.1", "2 0.0"},
      {"4.12345678901", "2 0.0"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Describe(LinuxSystemInfo::ParseVersionNumber(text)), expected) << text;
}

TEST_F(LinuxSystemInfoTest, VersionFromTheRegistry) {
  // In the hex(1) line the bytes spell "4.00", a zero and "9"; what follows the zero must not
  // count, so the code is that of 4.00.
  const std::pair<const char*, int> cases[] = {
      {R"("VersionNumber"="4.00.950")", 1},  {R"("VersionNumber"="4.10.1998")", 2},
      {R"("VersionNumber"="4.90.3000")", 0}, {R"("VersionNumber"="Windows NT 5.1")", 0},
      {R"("versionnumber"="4.10.2222")", 2}, {R"("VersionNumber"=hex(1):34,2e,30,30,00,39)", 1},
      {R"("Other"="4.00.950")", 2},  // missing: Windows 98
  };
  for (const auto& [line, code] : cases) {
    Values(std::string(line) + "\r\n");
    EXPECT_EQ(GetWindowsVersion(system), code) << line;
  }
  std::filesystem::remove(dir / "system.reg");
  EXPECT_EQ(Describe(Version()), "1 4.10");
  Values("");
  EXPECT_EQ(Describe(Version()), "1 4.10");
}

TEST_F(LinuxSystemInfoTest, WindowsDirectory) {
  Values(R"("SystemRoot"="/srv/win98")"
         "\r\n");
  EXPECT_EQ(system.WindowsDirectory(), "/srv/win98");
  // A directory named by the registry is returned without being created, unlike the fallback
  // below.
  EXPECT_FALSE(FileExists("/srv/win98"));

  for (const char* lines : {R"("SystemRoot"="")"
                            "\r\n",
                            R"("Other"="x")"
                            "\r\n"}) {
    Values(lines);
    EXPECT_EQ(system.WindowsDirectory(), dir / "WINDOWS") << lines;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "WINDOWS"));
    // Removed so that the next round proves the directory is created again.
    std::filesystem::remove(dir / "WINDOWS");
  }
  std::filesystem::remove(dir / "system.reg");
  EXPECT_EQ(system.WindowsDirectory(), dir / "WINDOWS");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "WINDOWS"));
  EXPECT_EQ(system.WindowsDirectory(), dir / "WINDOWS");  // already there
  EXPECT_EQ(system.ProgramDirectory(), dir.path());
}

TEST(DefaultDataDirectory, FollowsXdgDataHome) {
  const auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  // Copies are kept because setenv may invalidate what getenv returned; nullopt keeps "unset"
  // apart from "empty".
  const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  ::setenv("HOME", "/home/user", 1);
  ::setenv("XDG_DATA_HOME", "/data/here", 1);
  EXPECT_EQ(DefaultDataDirectory(), "/data/here/Dialtally");
  ::setenv("XDG_DATA_HOME", "relative", 1);  // only absolute paths count
  EXPECT_EQ(DefaultDataDirectory(), "/home/user/.local/share/Dialtally");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(DefaultDataDirectory(), "/home/user/.local/share/Dialtally");
  for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", xdg}, std::pair{"HOME", home}}) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
}
