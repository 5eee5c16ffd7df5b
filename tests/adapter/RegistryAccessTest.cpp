/*
 * Checks the helpers that read, write and match single values below HKEY_LOCAL_MACHINE. The
 * fixture is itself the registry handed to them: it passes each call on to a registry kept in a
 * text file and counts opened and closed keys on the way, so a key left open fails the test at its
 * end. Tests write value lines, call a helper, and compare the return code together with the value
 * received or the text of the file.
 */
#include "adapter/RegistryAccess.h"

#include <gtest/gtest.h>

#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "support/TempDir.h"

namespace {

using namespace std::string_literals;

const char kKey[] = "System\\CurrentControlSet\\Services\\Class\\Net\\0000";

// The registry file, with a check that every key opened with access 63 is closed again.
class RegistryAccessTest : public ::testing::Test, public Registry {
 protected:
  void TearDown() override { EXPECT_EQ(opens_, closes_); }

  void Fixture(const std::string& values) {
    WriteFile(dir / "system.reg", "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + std::string(kKey) + "]\r\n" + values);
  }
  std::string File() { return ReadFile(dir / "system.reg"); }

  std::int32_t OpenKey(std::string_view path, std::uint32_t access, Handle& key) override {
    EXPECT_EQ(access, KEY_ACCESS_63);
    // Counted before the outcome is known, so a failed open counts too. The helpers therefore have
    // to close the handle even after OpenKey has returned an error, or the totals differ in
    // TearDown.
    ++opens_;
    return file.OpenKey(path, access, key);
  }
  std::int32_t QueryValue(Handle key, std::string_view name, std::uint32_t& type, std::string* data,
                          std::uint32_t& size) override {
    return file.QueryValue(key, name, type, data, size);
  }
  std::int32_t SetValue(Handle key, std::string_view name, std::uint32_t type, std::string_view data) override {
    return file.SetValue(key, name, type, data);
  }
  void CloseKey(Handle key) override {
    ++closes_;
    file.CloseKey(key);
  }

  TempDir dir;
  PosixFileSystem fs;
  RegFileRegistry file{fs, dir / "system.reg"};
  // Lets the tests pass the counting fixture under a plain name; passing file instead would bypass
  // the counters.
  Registry& registry = *this;

 private:
  int opens_ = 0, closes_ = 0;
};

struct ReadCase {
  const char* line;  // the value "V" as the file holds it
  std::int32_t code;
  RegistryValue value;  // what the caller holds afterwards; it held the text "before"
};

// Texts arrive with the bytes stored, including the NUL, and the s suffix keeps such bytes in the
// expected strings: "1\0002\0"s is the four characters 1, NUL, 2, NUL. Numbers are signed, so
// ffffffff is -1. The code is -1 for a value whose type is not read and 2 for a value that is not
// there, and in both cases the caller's variable stays as it was.
const ReadCase kReads[] = {
    {R"("V"="1")", 0, "1\0"s},
    {R"("V"="")", 0, "\0"s},
    {R"("V"="pppmac.vxd")", 0, "pppmac.vxd\0"s},
    {R"("V"=hex(1):31)", 0, "1"s},  // a text stored without its NUL
    {R"("V"=hex(1):31,00,32,00)", 0, "1\0002\0"s},
    {R"("V"=dword:00000001)", 0, std::int32_t{1}},
    {R"("V"=dword:ffffffff)", 0, std::int32_t{-1}},
    {R"("V"=dword:80000000)", 0, std::int32_t{-2147483647 - 1}},
    {R"("V"=hex:31,00)", -1, "before"s},
    {R"("V"=hex(2):31,00)", -1, "before"s},
    {R"("V"=hex(7):31,00,00)", -1, "before"s},
    {R"("W"="1")", 2, "before"s},
};

}  // namespace

TEST_F(RegistryAccessTest, GetMachineValueTable) {
  for (const ReadCase& c : kReads) {
    Fixture(std::string(c.line) + "\r\n");
    RegistryValue value = "before"s;
    // Asks for a small v although the file holds a capital one, so each row also shows that value
    // names compare without case.
    EXPECT_EQ(GetMachineValue(registry, kKey, "v", value), c.code) << c.line;
    EXPECT_EQ(value, c.value) << c.line;
  }
}

TEST_F(RegistryAccessTest, NumbersOfAnotherSizeAreNotRead) {
  // Type 4 is the number type, here with two and with five bytes where four are needed. Only the
  // failure and the absence of a number are required, not a particular code.
  for (const char* line : {R"("V"=hex(4):01,00)", R"("V"=hex(4):01,00,00,00,00)"}) {
    Fixture(std::string(line) + "\r\n");
    RegistryValue value = "before"s;
    EXPECT_NE(GetMachineValue(registry, kKey, "V", value), 0) << line;
    EXPECT_FALSE(std::holds_alternative<std::int32_t>(value)) << line;
  }
}

TEST_F(RegistryAccessTest, KeyThatDoesNotExist) {
  Fixture(R"("V"="1")"
          "\r\n");
  RegistryValue value = "before"s;
  EXPECT_NE(GetMachineValue(registry, "System\\CurrentControlSet\\Services\\Class\\Net\\0001", "V", value), 0);
  EXPECT_EQ(value, RegistryValue("before"s));
  const std::string before = File();
  EXPECT_NE(SetMachineValue(registry, "Software\\Nowhere", "V", "1"s, REG_SZ), 0);
  EXPECT_EQ(File(), before);  // no key is created
}

TEST_F(RegistryAccessTest, QueryAndSetOnAnOpenKey) {
  Fixture(R"("V"="1")"
          "\r\n");
  Registry::Handle key = 0;
  // The test owns this key: an additional CloseKey inside one of the helpers would upset the
  // count.
  ASSERT_EQ(registry.OpenKey(kKey, KEY_ACCESS_63, key), 0);
  RegistryValue value;
  // The leading :: is needed, since within a test of this fixture the plain name would find the
  // member QueryValue, which takes other arguments. The same goes for SetValue.
  EXPECT_EQ(::QueryValue(registry, key, "V", value), 0);
  EXPECT_EQ(value, RegistryValue("1\0"s));
  // Writing under an existing name replaces its type along with its content: V was text and is a
  // number afterwards.
  EXPECT_EQ(::SetValue(registry, key, "V", REG_DWORD, std::int32_t{5}), 0);
  EXPECT_EQ(::QueryValue(registry, key, "V", value), 0);
  EXPECT_EQ(value, RegistryValue(std::int32_t{5}));
  registry.CloseKey(key);
}

TEST_F(RegistryAccessTest, SetMachineValueTable) {
  // The requested type decides what is stored, not the kind of value passed in. The number -3
  // written as REG_SZ becomes the text -3, and the text 12 written as REG_DWORD becomes 0000000c.
  // A text that is no number, or a type other than these two, is refused and the old value stays.
  const struct {
    RegistryValue value;
    std::uint32_t type;
    std::int32_t code;
    const char* stored;  // the line of "V" afterwards
  } cases[] = {
      {"0"s, REG_SZ, 0, R"("V"="0")"},
      {"1"s, REG_SZ, 0, R"("V"="1")"},
      {""s, REG_SZ, 0, R"("V"="")"},
      {std::int32_t{-3}, REG_SZ, 0, R"("V"="-3")"},
      {std::int32_t{10}, REG_DWORD, 0, R"("V"=dword:0000000a)"},
      {std::int32_t{-1}, REG_DWORD, 0, R"("V"=dword:ffffffff)"},
      {"12"s, REG_DWORD, 0, R"("V"=dword:0000000c)"},
      {"twelve"s, REG_DWORD, ERROR_INVALID_PARAMETER, R"("V"="old")"},
      {"1"s, REG_BINARY, ERROR_INVALID_PARAMETER, R"("V"="old")"},
      {"1"s, 2, ERROR_INVALID_PARAMETER, R"("V"="old")"},
  };
  for (const auto& c : cases) {
    Fixture(R"("V"="old")"
            "\r\n");
    EXPECT_EQ(SetMachineValue(registry, kKey, "V", c.value, c.type), c.code) << c.stored;
    EXPECT_EQ(File(), "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + std::string(kKey) + "]\r\n" + c.stored + "\r\n");
  }
  // Written "0" is two bytes, "0" and NUL, of type 1.
  Fixture("");
  ASSERT_EQ(SetMachineValue(registry, kKey, "Logging", "0"s, REG_SZ), 0);
  Registry::Handle key = 0;
  registry.OpenKey(kKey, KEY_ACCESS_63, key);
  std::uint32_t type = 0, size = 0;
  // A null data pointer asks for the type and size alone.
  EXPECT_EQ(registry.QueryValue(key, "Logging", type, nullptr, size), 0);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, 2u);
  registry.CloseKey(key);
}

TEST_F(RegistryAccessTest, MachineKeyMatchesTable) {
  // The driver text is compared byte for byte with exactly one closing NUL: pppmac.vxd has ten
  // characters, so eleven bytes match, while ten without a NUL or twelve with two do not. The
  // first value only has to exist with a type that can be read.
  const struct {
    const char* values;
    bool matches;
  } cases[] = {
      {R"("Logging"="0" "DeviceVxDs"="pppmac.vxd")", true},
      {R"("Logging"=dword:00000001 "DeviceVxDs"="pppmac.vxd")", true},  // the first value's content is not looked at
      {R"("Logging"=hex(1): "DeviceVxDs"="pppmac.vxd")", true},
      {R"("DeviceVxDs"="pppmac.vxd")", false},                   // first value missing
      {R"("Logging"=hex:01 "DeviceVxDs"="pppmac.vxd")", false},  // first value of a type not read
      {R"("Logging"="0")", false},
      {R"("Logging"="0" "DeviceVxDs"="PPPMAC.VXD")", false},
      {R"("Logging"="0" "DeviceVxDs"="pppmac.vxd,vdhcp.386")", false},
      {R"("Logging"="0" "DeviceVxDs"="pppmac.vx")", false},
      {R"("Logging"="0" "DeviceVxDs"=hex(1):70,70,70,6d,61,63,2e,76,78,64)", false},  // no NUL
      {R"("Logging"="0" "DeviceVxDs"=hex(1):70,70,70,6d,61,63,2e,76,78,64,00,00)", false},
      {R"("Logging"="0" "DeviceVxDs"=hex(2):70,70,70,6d,61,63,2e,76,78,64,00)", false},
      {R"("Logging"="0" "DeviceVxDs"=dword:00000001)", false},
  };
  for (const auto& c : cases) {
    std::string lines = c.values;
    // A row keeps the values of a key on one line. Each space before a quote separates two values
    // and is replaced by a line end, the quote itself staying; the loop ends once no such pair is
    // left.
    for (std::size_t at; (at = lines.find(" \"")) != std::string::npos;) lines.replace(at, 1, "\r\n");
    Fixture(lines + "\r\n");
    EXPECT_EQ(MachineKeyMatches(registry, kKey, "Logging", "DeviceVxDs", "pppmac.vxd"), c.matches) << c.values;
  }
  EXPECT_FALSE(MachineKeyMatches(registry, "Software\\Nowhere", "Logging", "DeviceVxDs", "pppmac.vxd"));
}
