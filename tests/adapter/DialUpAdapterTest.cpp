/*
 * Drives the lookup of the dial-up adapter, the reading and writing of its Logging switch and the
 * Windows version code. The adapter tests write a registry text file in a temporary folder, call
 * the functions on a registry object bound to that path, and then check the results or read the
 * file's bytes back. One registry object serves several rewrites of the file within a test, so a
 * call has to see the file as it is at that moment. The version test uses no file, only a fake
 * system that returns a fixed answer.
 */
#include "adapter/DialUpAdapter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "support/TempDir.h"

namespace {

const std::string kNet = "System\\CurrentControlSet\\Services\\Class\\Net\\";
const char kAdapter[] = R"("DeviceVxDs"="pppmac.vxd")";

class DialUpAdapterTest : public ::testing::Test {
 protected:
  // Keys below ...\Class\Net\ in file order, each with its value lines.
  void Fixture(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = "REGEDIT4\r\n";
    // Keys go into the file in the order given, not sorted, which lets a test put 0005 before 0002
    // and check that the number decides and not the position.
    for (const auto& [number, lines] : keys) text += "\r\n[HKEY_LOCAL_MACHINE\\" + kNet + number + "]\r\n" + lines;
    WriteFile(path, text);
  }
  static std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

  // The order of these members matters, since they are initialised from top to bottom: path needs
  // dir, and registry needs fs and path. No registry file exists until a test writes one.
  TempDir dir;
  std::string path = dir / "system.reg";
  PosixFileSystem fs;
  RegFileRegistry registry{fs, path};
};

}  // namespace

// A key counts when its number is written as 0000 to 0009, its DeviceVxDs text is exactly
// pppmac.vxd and it has a Logging value. Of several such keys the lowest number wins: with 0005
// and 0002 both fitting, 0002 is returned.
TEST_F(DialUpAdapterTest, FindsTheLowestMatchingKeyOfTheFirstTen) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> keys;
    std::string found;  // key number, or empty
  } cases[] = {
      {"fourth try", {{"0003", Lines({kAdapter, R"("Logging"="0")"})}}, "0003"},
      {"last of ten", {{"0009", Lines({kAdapter, R"("Logging"="0")"})}}, "0009"},
      {"eleventh", {{"0010", Lines({kAdapter, R"("Logging"="0")"})}}, ""},
      {"not four digits",
       {{"3", Lines({kAdapter, R"("Logging"="0")"})}, {"00003", Lines({kAdapter, R"("Logging"="0")"})}},
       ""},
      {"capitals", {{"0000", Lines({R"("DeviceVxDs"="PPPMAC.VXD")", R"("Logging"="0")"})}}, ""},
      {"several drivers", {{"0000", Lines({R"("DeviceVxDs"="pppmac.vxd,vdhcp.386")", R"("Logging"="0")"})}}, ""},
      {"no switch", {{"0000", Lines({kAdapter})}}, ""},
      {"number switch", {{"0001", Lines({kAdapter, R"("Logging"=dword:00000001)"})}}, "0001"},
      {"lower wins",
       {{"0005", Lines({kAdapter, R"("Logging"="1")"})}, {"0002", Lines({kAdapter, R"("Logging"="0")"})}},
       "0002"},
      {"skips others",
       {{"0000", Lines({R"("DeviceVxDs"="ndis.vxd")", R"("Logging"="0")"})},
        {"0001", Lines({kAdapter, R"("Logging"="0")"})}},
       "0001"},
      {"empty registry", {}, ""},
  };
  for (const auto& c : cases) {
    Fixture(c.keys);
    // The result is the path below HKEY_LOCAL_MACHINE, such as kNet followed by 0003, and an empty
    // string when no key fits.
    EXPECT_EQ(FindDialUpAdapter(registry), c.found.empty() ? "" : kNet + c.found) << c.name;
  }
}

TEST_F(DialUpAdapterTest, KeysCompareWithoutCase) {
  // Written by hand because Fixture would spell the path as kNet does. The path and the value name
  // differ in case from what the code asks for, and the result still comes back in the spelling of
  // kNet, not in that of the file.
  WriteFile(path, "[HKEY_LOCAL_MACHINE\\system\\currentcontrolset\\services\\class\\NET\\0004]\n" +
                      Lines({kAdapter, R"("LOGGING"="1")"}));
  EXPECT_EQ(FindDialUpAdapter(registry), kNet + "0004");
  bool on = false;
  EXPECT_TRUE(GetPPPLogging(registry, on));
  EXPECT_TRUE(on);
}

TEST_F(DialUpAdapterTest, MissingRegistryFileMeansNoAdapter) {
  EXPECT_EQ(FindDialUpAdapter(registry), "");
  // Starts as true so that a failed read which cleared it would be noticed. The failed write
  // afterwards must not create the file either.
  bool on = true;
  EXPECT_FALSE(GetPPPLogging(registry, on));
  EXPECT_TRUE(on);
  EXPECT_FALSE(SetPPPLogging(registry, false));
  EXPECT_FALSE(FileExists(path));
}

TEST_F(DialUpAdapterTest, ReadsTheSwitch) {
  // The value is taken as a whole number, and only 1 means on; another number in range is read as
  // off. The range ends at 16 bits: 32767 is read, 32768 and -32769 are refused. Rounding comes
  // before both checks, so 1.5 becomes 2 and is off, 0.5 becomes 0, 32766.5 becomes 32766 and is
  // read, and 32767.5 becomes 32768 and is refused.
  const struct {
    const char* logging;
    bool read;
    bool on;  // when read
  } cases[] = {
      {R"("Logging"="1")", true, true},
      {R"("Logging"="0")", true, false},
      {R"("Logging"="2")", true, false},
      {R"("Logging"="-1")", true, false},
      {R"("Logging"="01")", true, true},
      {R"("Logging"=" 1 ")", true, true},
      {R"("Logging"=hex(1):31)", true, true},  // no NUL
      {R"("Logging"=dword:00000001)", true, true},
      {R"("Logging"=dword:00000002)", true, false},
      {R"("Logging"=dword:00000000)", true, false},
      {R"("Logging"="32767")", true, false},
      {R"("Logging"="32768")", false, false},
      {R"("Logging"="-32769")", false, false},
      {R"("Logging"=dword:00010001)", false, false},  // beyond 16 bits, though its low half is 1
      {R"("Logging"="on")", false, false},
      {R"("Logging"="1x")", false, false},
      {R"("Logging"="")", false, false},
      {R"("Logging"="99999999999")", false, false},
      {R"("Logging"=hex(2):31,00)", false, false},
      // A fraction rounds to the nearest whole number, halves to even.
      {R"("Logging"="1.4")", true, true},
      {R"("Logging"="0.6")", true, true},
      {R"("Logging"=" 1.0 ")", true, true},
      {R"("Logging"="1.")", true, true},
      {R"("Logging"=".51")", true, true},
      {R"("Logging"="1.5")", true, false},
      {R"("Logging"="0.5")", true, false},
      {R"("Logging"="-0.5")", true, false},
      {R"("Logging"="2.5")", true, false},
      {R"("Logging"="32766.5")", true, false},
      {R"("Logging"="32767.5")", false, false},
      {R"("Logging"=".")", false, false},
      {R"("Logging"="1.4.2")", false, false},
      {R"("Logging"="1,4")", false, false},
  };
  for (const auto& c : cases) {
    Fixture({{"0000", Lines({kAdapter, c.logging})}});
    // Each line is read with both starting values, since with one alone a variable left untouched
    // could pass for a correct result, or an overwritten one for an untouched one.
    for (bool before : {false, true}) {
      bool on = before;
      EXPECT_EQ(GetPPPLogging(registry, on), c.read) << c.logging;
      EXPECT_EQ(on, c.read ? c.on : before) << c.logging;
    }
  }
}

TEST_F(DialUpAdapterTest, SwitchingWritesTextToTheLowestMatchingKey) {
  Fixture({{"0002", Lines({kAdapter, R"("Logging"="2")"})}, {"0006", Lines({kAdapter, R"("Logging"="0")"})}});
  bool on = true;
  ASSERT_TRUE(GetPPPLogging(registry, on));
  EXPECT_FALSE(on);
  // The stored 2 was read as off, so !on asks for on and the text 1 replaces the 2 in key 0002.
  // Key 0006 fits as well but must keep its 0.
  ASSERT_TRUE(SetPPPLogging(registry, !on));
  ASSERT_TRUE(GetPPPLogging(registry, on));
  EXPECT_TRUE(on);
  const std::string on2 = ReadFile(path);
  EXPECT_NE(on2.find("[HKEY_LOCAL_MACHINE\\" + kNet + "0002]\r\n" + Lines({kAdapter, R"("Logging"="1")"})),
            std::string::npos);
  EXPECT_NE(on2.find("[HKEY_LOCAL_MACHINE\\" + kNet + "0006]\r\n" + Lines({kAdapter, R"("Logging"="0")"})),
            std::string::npos);
  ASSERT_TRUE(SetPPPLogging(registry, false));
  // The blank line after the value tells the two keys apart: only 0002 is followed by another
  // section, so a match here cannot come from 0006, which holds the same text at the end of the
  // file.
  EXPECT_NE(ReadFile(path).find(R"("Logging"="0")"
                                "\r\n\r\n"),
            std::string::npos);

  // A number switch becomes a text one.
  Fixture({{"0000", Lines({kAdapter, R"("Logging"=dword:00000000)"})}});
  ASSERT_TRUE(SetPPPLogging(registry, true));
  // Comparing the whole file shows that the header, the blank line and the driver value survive
  // the write byte for byte.
  EXPECT_EQ(ReadFile(path),
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\" + kNet + "0000]\r\n" + Lines({kAdapter, R"("Logging"="1")"}));
}

TEST_F(DialUpAdapterTest, NoAdapterNoWrite) {
  // Key 0000 has the driver but no switch, and 0010 has both but lies past the tenth key. Setting
  // must fail here instead of adding a Logging value to 0000.
  Fixture({{"0000", Lines({kAdapter})}, {"0010", Lines({kAdapter, R"("Logging"="0")"})}});
  const std::string before = ReadFile(path);
  EXPECT_FALSE(SetPPPLogging(registry, true));
  EXPECT_EQ(ReadFile(path), before);
}

namespace {

// Hands out its version even when it reports failure, so code that ignored the return value would
// be caught: a failed 4.10 must give 0, not 2.
class FixedVersion final : public SystemInfo {
 public:
  FixedVersion(bool ok, OsVersionInfo info) : ok_(ok), info_(info) {}
  bool GetVersionEx(OsVersionInfo& info) override {
    info = info_;
    return ok_;
  }
  std::string WindowsDirectory() override { return ""; }
  std::string ProgramDirectory() override { return ""; }

 private:
  bool ok_;
  OsVersionInfo info_;
};

}  // namespace

TEST(GetWindowsVersion, Table) {
  // All three numbers decide: platform 1 with 4.0 gives 1 and with 4.10 gives 2. The same versions
  // on platform 2, or another minor number such as 90, give 0.
  const struct {
    bool ok;
    OsVersionInfo info;
    int code;
  } cases[] = {
      {true, {1, 4, 0}, 1}, {true, {1, 4, 10}, 2}, {true, {1, 4, 90}, 0},  {true, {1, 4, 1}, 0},
      {true, {1, 5, 0}, 0}, {true, {1, 3, 10}, 0}, {true, {2, 4, 0}, 0},   {true, {2, 4, 10}, 0},
      {true, {2, 5, 1}, 0}, {true, {0, 4, 10}, 0}, {false, {1, 4, 10}, 0}, {false, {1, 4, 0}, 0},
  };
  for (const auto& c : cases) {
    FixedVersion system(c.ok, c.info);
    EXPECT_EQ(GetWindowsVersion(system), c.code)
        << c.ok << " " << c.info.platformId << " " << c.info.major << "." << c.info.minor;
  }
}
