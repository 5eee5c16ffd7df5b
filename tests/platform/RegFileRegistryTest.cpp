/*
 * Checks the registry calls on top of a .reg file: opening keys, reading values by handle and
 * writing them back. Tests write system.reg, open a key and then compare either the values read or
 * the bytes of the file. A write must leave every other byte alone, swap in a complete new file
 * and not lose what another copy of the program wrote in the meantime. Handles stay usable when
 * the file is removed after the key was opened.
 */
#include "platform/linux/RegFileRegistry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/linux/PosixFileSystem.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_literals;

// The path starts below HKEY_LOCAL_MACHINE; naming the root as well makes a key that is not found.
const char kAdapterKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";

// Holds a comment, a line that is no value and a wrapped hex value, so that a write which rebuilt
// the file from parsed values alone would be noticed.
const std::string kFixture =
    "REGEDIT4\r\n"
    "; hand-made: keep me\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\Net\\0000]\r\n"
    "\"DeviceVxDs\"=\"pppmac.vxd\"\r\n"
    "something odd\r\n"
    "\"Logging\"=\"0\"\r\n"
    "\"Number\"=dword:00000007\r\n"
    "\"Raw\"=hex:01,02,\\\r\n"
    "  03\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
    "\"Keep\"=\"as is\"\r\n";

class RegFileRegistryTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir / "system.reg";
  PosixFileSystem fs;
  RegFileRegistry registry{fs, dir / "system.reg"};

  // Zero is never a valid handle; a failed OpenKey leaves it in the output.
  Registry::Handle Open(const char* key = kAdapterKey) {
    Registry::Handle handle = 0;
    EXPECT_EQ(registry.OpenKey(key, KEY_ACCESS_63, handle), ERROR_SUCCESS) << key;
    EXPECT_NE(handle, 0u);
    return handle;
  }
  // "type:bytes", or "error code".
  std::string Read(Registry::Handle key, const std::string& name) {
    std::uint32_t type = 0, size = 0;
    // Without a buffer the call only reports type and size; the second call then fetches the bytes
    // into a string of that size.
    if (auto code = registry.QueryValue(key, name, type, nullptr, size); code != ERROR_SUCCESS)
      return "error " + std::to_string(code);
    std::string data(size, '\0');
    if (auto code = registry.QueryValue(key, name, type, &data, size); code != ERROR_SUCCESS)
      return "error " + std::to_string(code);
    EXPECT_EQ(size, data.size());
    return std::to_string(type) + ":" + data;
  }
};

}  // namespace

TEST_F(RegFileRegistryTest, MissingFileIsAnEmptyRegistry) {
  // Starts at a value other than zero to show that a failed open resets it.
  Registry::Handle key = 99;
  EXPECT_EQ(registry.OpenKey(kAdapterKey, KEY_ACCESS_63, key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, 0u);
  EXPECT_FALSE(FileExists(path));
}

TEST_F(RegFileRegistryTest, ReadsValuesOfEveryForm) {
  WriteFile(path, kFixture);
  const auto key = Open("system\\currentcontrolset\\SERVICES\\class\\net\\0000");
  EXPECT_EQ(Read(key, "devicevxds"), "1:pppmac.vxd\0"s);
  EXPECT_EQ(Read(key, "Logging"), "1:0\0"s);
  EXPECT_EQ(Read(key, "Number"), "4:\x07\0\0\0"s);
  EXPECT_EQ(Read(key, "Raw"), "3:\x01\x02\x03"s);
  // Error 2 is ERROR_FILE_NOT_FOUND, and error 6 below is ERROR_INVALID_HANDLE for the closed key.
  EXPECT_EQ(Read(key, "Missing"), "error 2");
  registry.CloseKey(key);
  EXPECT_EQ(Read(key, "Logging"), "error 6");
}

TEST_F(RegFileRegistryTest, QueryWithTooSmallABufferAsksForMore) {
  WriteFile(path, kFixture);
  const auto key = Open();
  // "pppmac.vxd" needs 10 characters and a terminating zero, 11 bytes in all. With room for 4 the
  // call reports 11 and leaves the buffer as it was.
  std::uint32_t type = 0, size = 4;
  std::string data = "keep";
  EXPECT_EQ(registry.QueryValue(key, "DeviceVxDs", type, &data, size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 11u);
  EXPECT_EQ(data, "keep");
}

TEST_F(RegFileRegistryTest, KeysThatDoNotExist) {
  WriteFile(path, kFixture);
  for (const char* key : {"System\\CurrentControlSet\\Services\\Class\\Net\\0001", "Software\\Oth",
                          "Software\\Other\\Deeper", "HKEY_LOCAL_MACHINE\\Software\\Other"}) {
    Registry::Handle handle = 7;
    EXPECT_EQ(registry.OpenKey(key, KEY_ACCESS_63, handle), ERROR_FILE_NOT_FOUND) << key;
    EXPECT_EQ(handle, 0u);
  }
  const auto parent = Open("Software");  // exists through its sub-key
  EXPECT_EQ(Read(parent, "Keep"), "error 2");
}

TEST_F(RegFileRegistryTest, UnreadableFileRefusesAccess) {
  // A directory in place of the file cannot be read as one, whatever rights the user running the
  // tests has.
  std::filesystem::create_directory(path);
  Registry::Handle handle = 0;
  EXPECT_EQ(registry.OpenKey(kAdapterKey, KEY_ACCESS_63, handle), ERROR_ACCESS_DENIED);
}

TEST_F(RegFileRegistryTest, WriteKeepsEveryOtherByte) {
  WriteFile(path, kFixture);
  const auto key = Open();
  EXPECT_EQ(registry.SetValue(key, "LOGGING", REG_SZ, "1\0"s), ERROR_SUCCESS);
  EXPECT_EQ(registry.SetValue(key, "Added", REG_DWORD, "\x01\0\0\0"s), ERROR_SUCCESS);
  std::string expected = kFixture;
  expected.replace(expected.find("\"Logging\"=\"0\""), 13, "\"Logging\"=\"1\"");
  // The search finds the end of the wrapped "03" line; adding 2 steps over that line end, so the
  // new value stands before the blank line that closes the section.
  expected.insert(expected.find("\r\n\r\n[HKEY_LOCAL_MACHINE\\Software") + 2, "\"Added\"=dword:00000001\r\n");
  EXPECT_EQ(ReadFile(path), expected);
  EXPECT_EQ(Read(key, "logging"), "1:1\0"s);
}

TEST_F(RegFileRegistryTest, WriteReplacesTheFileAtomically) {
  WriteFile(path, kFixture);
  const auto key = Open();
  // The open stream stays tied to the old file. If the write had changed that file in place, the
  // stream would read altered or mixed content below.
  std::ifstream old(path, std::ios::binary);  // a reader that opened the file before the write
  struct stat before {};
  ::stat(path.c_str(), &before);
  ASSERT_EQ(registry.SetValue(key, "Logging", REG_SZ, "1\0"s), ERROR_SUCCESS);
  struct stat after {};
  ::stat(path.c_str(), &after);
  EXPECT_NE(before.st_ino, after.st_ino);  // a new file was renamed into place
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), kFixture);
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename();
    // The lock file may stay behind, as it is separate from the file being replaced.
    EXPECT_TRUE(name == "system.reg" || name == "system.reg.lock") << name;  // no temporary file left
  }
}

TEST_F(RegFileRegistryTest, WriteCreatesAFileRemovedMeanwhile) {
  WriteFile(path, kFixture);
  const auto key = Open();
  std::filesystem::remove(path);
  EXPECT_EQ(registry.SetValue(key, "Logging", REG_SZ, "1\0"s), ERROR_SUCCESS);
  // The handle still knows its key path, so the section is created anew. The other values of the
  // fixture do not return, because a write starts from what is on disk at that time and not from
  // an older copy.
  EXPECT_EQ(ReadFile(path),
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\Net\\0000]\r\n"
            "\"Logging\"=\"1\"\r\n");
}

TEST_F(RegFileRegistryTest, RefusedWriteChangesNothing) {
  WriteFile(path, kFixture);
  const auto key = Open();
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // the file cannot be read nor replaced
  EXPECT_NE(registry.SetValue(key, "Logging", REG_SZ, "1\0"s), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // A handle that was never given out is refused before the state of the file matters.
  EXPECT_EQ(registry.SetValue(12345, "Logging", REG_SZ, "1\0"s), ERROR_INVALID_HANDLE);
}

TEST_F(RegFileRegistryTest, TwoCopiesWritingAtOnceLoseNothing) {
  WriteFile(path, kFixture);
  // Each thread has its own registry object, so nothing in memory is shared between the two but
  // the file system object. Reading, changing and replacing the file must therefore be one step
  // between copies: if both read the same text and then wrote, the second would drop the value of
  // the first.
  const auto writer = [this](char prefix) {
    RegFileRegistry copy(fs, path);  // as another copy of the program would
    Registry::Handle key = 0;
    ASSERT_EQ(copy.OpenKey(kAdapterKey, KEY_ACCESS_63, key), ERROR_SUCCESS);
    for (int i = 0; i < 40; ++i)
      ASSERT_EQ(copy.SetValue(key, std::string(1, prefix) + std::to_string(i), REG_SZ, "x\0"s), ERROR_SUCCESS);
  };
  std::thread a(writer, 'A'), b(writer, 'B');
  a.join();
  b.join();
  // This registry object took no part in the writing and must still see all 80 new values.
  const auto key = Open();
  for (char prefix : {'A', 'B'})
    for (int i = 0; i < 40; ++i)
      EXPECT_EQ(Read(key, std::string(1, prefix) + std::to_string(i)), "1:x\0"s) << prefix << i;
  EXPECT_EQ(Read(key, "Logging"), "1:0\0"s);
}
