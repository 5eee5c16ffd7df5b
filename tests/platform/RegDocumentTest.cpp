/*
 * Checks the text form of a registry: single value lines in both directions, then whole documents
 * that are parsed, searched, changed and serialized. The line tests use static functions on
 * RegDocument; the others go from Parse through Find or Set to Serialize. Two rules run through
 * them: a document that was not changed serializes to exactly the text it came from, and Set
 * touches no line but the one it rewrites or adds. Value data is compared as raw bytes, including
 * terminating zeros.
 */
#include "platform/linux/RegDocument.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace std::string_literals;

// Builds the four data bytes with the lowest first, whatever the byte order of the host: Dword(10)
// is 0a 00 00 00.
std::string Dword(std::uint32_t n) {
  return {static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
}

// A line with the value it must parse to; nullopt means that the line is not accepted as a value.
struct LineCase {
  const char* line;
  std::optional<RegValue> value;
};

// Quoted text gains a terminating zero in its data, while hex data is taken as listed: hex(1):31
// is "1" without a zero. The s suffix is needed wherever the data holds a zero, since a plain
// literal would be cut there. A backslash before an ordinary letter stays, so "C:\WINDOWS" and
// "C:\\WINDOWS" mean the same.
const LineCase kLines[] = {
    {R"("Name"="text")", RegValue{"Name", 1, "text\0"s}},
    {R"("Name"="")", RegValue{"Name", 1, "\0"s}},
    {R"("Na\"me"="a\\b\"c")", RegValue{"Na\"me", 1, "a\\b\"c\0"s}},
    {R"(  "Name"  =  "x y"  )", RegValue{"Name", 1, "x y\0"s}},
    {R"("SystemRoot"="C:\WINDOWS")", RegValue{"SystemRoot", 1, "C:\\WINDOWS\0"s}},
    {R"(@="default")", RegValue{"", 1, "default\0"s}},
    {R"("Logging"=dword:0000000a)", RegValue{"Logging", 4, Dword(10)}},
    {R"("Logging"=dword:A)", RegValue{"Logging", 4, Dword(10)}},
    {R"("Logging"=dword:FFFFFFFF)", RegValue{"Logging", 4, Dword(0xffffffff)}},
    {R"("Raw"=hex:01,ab,FF)", RegValue{"Raw", 3, "\x01\xab\xff"s}},
    {R"("Raw"=hex:)", RegValue{"Raw", 3, ""}},
    {R"("Raw"=hex: 01 , 02 )", RegValue{"Raw", 3, "\x01\x02"s}},
    {R"("Text"=hex(1):31)", RegValue{"Text", 1, "1"}},
    {R"("Text"=hex(1):31,00)", RegValue{"Text", 1, "1\0"s}},
    {R"("Expand"=hex(2):25,00)", RegValue{"Expand", 2, "%\0"s}},
    {R"("Zero"=hex(0):)", RegValue{"Zero", 0, ""}},
    {R"("Big"=hex(ffffffff):00)", RegValue{"Big", 0xffffffff, "\0"s}},
    {R"("Logging"=dword:123456789)", std::nullopt},
    {R"("Logging"=dword:)", std::nullopt},
    {R"("Logging"=dword:12x4)", std::nullopt},
    {R"("Name"="text" junk)", std::nullopt},
    {R"("Name"="unterminated)", std::nullopt},
    {R"("Name)", std::nullopt},
    {R"(Name="x")", std::nullopt},
    {R"("Name")", std::nullopt},
    {R"("Name"=)", std::nullopt},
    {R"("Name"=text)", std::nullopt},
    {R"("Raw"=hex(:00)", std::nullopt},
    {R"("Raw"=hex():00)", std::nullopt},
    {R"("Raw"=hex(1:31)", std::nullopt},
    {R"("Raw"=hex(123456789):00)", std::nullopt},
    {R"("Raw"=hex(1)31)", std::nullopt},
    {R"("Raw"=hex:1,,2)", std::nullopt},
    {R"("Raw"=hex:123)", std::nullopt},
    {R"("Raw"=hex:zz)", std::nullopt},
    {"; a comment", std::nullopt},
    {"[HKEY_LOCAL_MACHINE\\Key]", std::nullopt},
    {"", std::nullopt},
};

bool Same(const std::optional<RegValue>& a, const std::optional<RegValue>& b) {
  // Two missing values are equal; a missing one never equals a present one.
  if (!a || !b) return !a && !b;
  return a->name == b->name && a->type == b->type && a->data == b->data;
}

}  // namespace

TEST(RegDocument, ParsesValueLines) {
  for (const LineCase& c : kLines) EXPECT_TRUE(Same(RegDocument::ParseValueLine(c.line), c.value)) << c.line;
}

TEST(RegDocument, FormatsValueLines) {
  // The quoted form can only express text with a single zero at its end and no line break. Other
  // data of type 1 falls back to hex(1), so "a", zero, "b", zero becomes 61,00,62,00. Likewise
  // dword: needs exactly four bytes; two bytes of type 4 become hex(4):01,02.
  const std::pair<RegValue, const char*> cases[] = {
      {RegValue{"Logging", 1, "1\0"s}, R"("Logging"="1")"},
      {RegValue{"Logging", 1, "1"}, R"("Logging"=hex(1):31)"},
      {RegValue{"Logging", 1, ""}, R"("Logging"=hex(1):)"},
      {RegValue{"Quote", 1, "a\"b\\c\0"s}, R"("Quote"="a\"b\\c")"},
      {RegValue{"Inner", 1, "a\0b\0"s}, R"("Inner"=hex(1):61,00,62,00)"},
      {RegValue{"Line", 1, "a\nb\0"s}, R"("Line"=hex(1):61,0a,62,00)"},
      {RegValue{"", 1, "x\0"s}, R"(@="x")"},
      {RegValue{"Logging", 4, Dword(1)}, R"("Logging"=dword:00000001)"},
      {RegValue{"Logging", 4, Dword(0xfffffffe)}, R"("Logging"=dword:fffffffe)"},
      {RegValue{"Short", 4, "\x01\x02"s}, R"("Short"=hex(4):01,02)"},
      {RegValue{"Raw", 3, "\x00\xff"s}, R"("Raw"=hex:00,ff)"},
      {RegValue{"Multi", 7, "a\0\0"s}, R"("Multi"=hex(7):61,00,00)"},
  };
  for (const auto& [value, line] : cases) {
    EXPECT_EQ(RegDocument::FormatValueLine(value), line);
    // Parsing the line again must give the same type and bytes, which is why the hex fallbacks are
    // needed.
    EXPECT_TRUE(Same(RegDocument::ParseValueLine(line), value)) << line;  // and back
  }
}

TEST(RegDocument, FindsKeysAndNamesWithoutCase) {
  const auto doc = RegDocument::Parse(
      "REGEDIT4\r\n\r\n"
      "\"Outside\"=\"no key\"\r\n"
      "[HKEY_CURRENT_USER\\Software\\Test]\r\n"
      "\"Other\"=\"root\"\r\n"
      "[hkey_local_machine\\System\\CurrentControlSet\\Services\\Class\\Net\\0000]\r\n"
      "\"DeviceVxDs\"=\"pppmac.vxd\"\r\n"
      "\"Logging\"=\"0\"\r\n"
      "\"logging\"=\"1\"\r\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Wrapped]\r\n"
      "\"Data\"=hex:01,02,\\\r\n"
      "  03,04\r\n"
      "\"After\"=dword:00000002\r\n");
  EXPECT_EQ(doc.Find("SYSTEM\\currentcontrolset\\services\\class\\net\\0000", "DEVICEVXDS")->data, "pppmac.vxd\0"s);
  // Backslashes around the path are ignored, and of two lines with the same name the later one
  // wins.
  EXPECT_EQ(doc.Find("\\System\\CurrentControlSet\\Services\\Class\\Net\\0000\\", "Logging")->data, "1\0"s);
  // The parent key exists but does not inherit the values of its sub-key.
  EXPECT_FALSE(doc.Find("System\\CurrentControlSet\\Services\\Class\\Net", "Logging"));
  EXPECT_FALSE(doc.Find("Software\\Test", "Other"));  // another root
  // A value before the first key line belongs to no key, not to one with an empty path.
  EXPECT_FALSE(doc.Find("", "Outside"));
  // The wrapped hex line is joined before it is parsed, and the value after it is still found.
  EXPECT_EQ(doc.Find("software\\wrapped", "data")->data, "\x01\x02\x03\x04"s);
  EXPECT_EQ(doc.Find("software\\wrapped", "after")->data, Dword(2));

  EXPECT_TRUE(doc.KeyExists("System\\CurrentControlSet\\Services\\Class\\Net\\0000"));
  EXPECT_TRUE(doc.KeyExists("system\\currentcontrolset"));  // only its sub-keys are listed
  // A key path matches only in whole parts; "000" is a mere beginning of "0000".
  EXPECT_FALSE(doc.KeyExists("System\\CurrentControlSet\\Services\\Class\\Net\\000"));
  EXPECT_FALSE(doc.KeyExists("Software\\Test"));
}

TEST(RegDocument, AKeyListedTwiceIsOneKey) {
  auto doc = RegDocument::Parse(
      "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Net\\0000]\n\"Logging\"=\"0\"\n\n"
      "[HKEY_LOCAL_MACHINE\\net\\0000]\n\"DeviceVxDs\"=\"pppmac.vxd\"\n\"Logging\"=\"1\"\n");
  EXPECT_EQ(doc.Find("Net\\0000", "DeviceVxDs")->data, "pppmac.vxd\0"s);
  EXPECT_EQ(doc.Find("Net\\0000", "Logging")->data, "1\0"s);
  // Set must change the last "Logging" line, because that is the one Find reads. Had it changed
  // the first, the new value would stay hidden behind the "1" in the second section.
  doc.Set("Net\\0000", RegValue{"LOGGING", 1, "0\0"s});
  EXPECT_EQ(doc.Find("Net\\0000", "Logging")->data, "0\0"s);
  EXPECT_EQ(doc.Serialize(),
            "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Net\\0000]\n\"Logging\"=\"0\"\n\n"
            "[HKEY_LOCAL_MACHINE\\net\\0000]\n\"DeviceVxDs\"=\"pppmac.vxd\"\n\"Logging\"=\"0\"\n");
}

TEST(RegDocument, SetRewritesOnlyItsOwnLine) {
  const std::string before =
      "REGEDIT4\r\n"
      "; kept as it is\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\Net\\0000]\r\n"
      "\"DeviceVxDs\"=\"pppmac.vxd\"\r\n"
      "   junk that is no value   \r\n"
      "\"Logging\" = \"0\"   \r\n"
      "\"Data\"=hex:01,02,\\\r\n"
      "  03\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\Other]\r\n"
      "\"X\"=dword:00000001\r\n";
  auto doc = RegDocument::Parse(before);
  EXPECT_EQ(doc.Serialize(), before);
  doc.Set("system\\currentcontrolset\\services\\class\\net\\0000", RegValue{"LOGGING", 1, "1\0"s});
  std::string after = before;
  // The 18 characters replaced include the blanks around the equals sign and at the end of the
  // line: spacing is lost on the rewritten line alone.
  after.replace(after.find("\"Logging\" = \"0\"   "), 18, "\"Logging\"=\"1\"");  // the stored spelling stays
  EXPECT_EQ(doc.Serialize(), after);
}

TEST(RegDocument, NewValuesAndKeysGoAtTheEnd) {
  auto doc = RegDocument::Parse("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"One\"=\"1\"\r\n\r\n\r\n");
  // The new line goes after the last value of its section, ahead of the two blank lines that close
  // it.
  doc.Set("a", RegValue{"Two", 4, Dword(2)});
  // A key that is not there yet is appended with its own section line. The data has no terminating
  // zero, so it is written as hex(1):33 and not as "3".
  doc.Set("B\\C", RegValue{"Three", 1, "3"});
  EXPECT_EQ(doc.Serialize(),
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"One\"=\"1\"\r\n\"Two\"=dword:00000002\r\n\r\n\r\n"
            "[HKEY_LOCAL_MACHINE\\B\\C]\r\n\"Three\"=hex(1):33\r\n");
  // B has no section of its own and exists only through B\C.
  EXPECT_TRUE(doc.KeyExists("B"));

  RegDocument empty = RegDocument::Parse("");
  EXPECT_FALSE(empty.KeyExists("A"));
  // An empty document gets the REGEDIT4 header and a blank line before its first key.
  empty.Set("A", RegValue{"V", 1, "x\0"s});
  EXPECT_EQ(empty.Serialize(), "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\A]\r\n\"V\"=\"x\"\r\n");
}

TEST(RegDocument, KeepsEachLinesOwnLineEnd) {
  // Hand-made files: line feeds only, a mixture, no final line end.
  const struct {
    // The second case mixes line ends, and the rewritten line keeps its own. In the third the last
    // line has no end and gets none. In the fourth a line must follow it, so the open line is
    // ended first, with the line feed used elsewhere in the text.
    std::string before, after;
  } cases[] = {
      {"REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n; note\n\"V\"=\"0\"\n\"W\"=hex:01,\\\n 02\n",
       "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\K]\n; note\n\"V\"=\"1\"\n\"W\"=hex:01,\\\n 02\n"},
      {"REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"0\"\r\n; end\n",
       "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"1\"\r\n; end\n"},
      {"[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"0\"", "[HKEY_LOCAL_MACHINE\\K]\n\"V\"=\"1\""},
      {"[HKEY_LOCAL_MACHINE\\K]\n\"W\"=\"0\"", "[HKEY_LOCAL_MACHINE\\K]\n\"W\"=\"0\"\n\"V\"=\"1\"\n"},
  };
  for (const auto& c : cases) {
    auto doc = RegDocument::Parse(c.before);
    EXPECT_EQ(doc.Serialize(), c.before);
    doc.Set("K", RegValue{"V", 1, "1\0"s});
    EXPECT_EQ(doc.Serialize(), c.after);
  }
}

TEST(RegDocument, AnEndingBackslashContinuesOnlyValueLines) {
  // Were the comment or the junk line joined with the line below it, SystemRoot or VersionNumber
  // would be swallowed and not found.
  const std::string text =
      "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\r\n"
      "; moved from C:\\WINDOWS\\\r\n"
      "\"SystemRoot\"=\"C:\\\\WINDOWS\\\\\"\r\n"
      "junk\\\r\n"
      "\"VersionNumber\"=\"4.10.1998\"\r\n";
  const auto doc = RegDocument::Parse(text);
  EXPECT_EQ(doc.Find("Software\\Microsoft\\Windows\\CurrentVersion", "SystemRoot")->data, "C:\\WINDOWS\\\0"s);
  EXPECT_EQ(doc.Find("Software\\Microsoft\\Windows\\CurrentVersion", "VersionNumber")->data, "4.10.1998\0"s);
  EXPECT_EQ(doc.Serialize(), text);
}

TEST(RegDocument, DamagedTextNeverBreaksIt) {
  // These include a key line without its bracket, continuations that run into the end of the text,
  // zero bytes inside a value line and a very long name that is never closed.
  std::vector<std::string> texts = {
      "\\",
      "[",
      "]",
      "[]\r\n\"V\"=\"x\"",
      "[HKEY_LOCAL_MACHINE\\K\r\n\"V\"=\"x\"\r\n",
      "[HKEY_LOCAL_MACHINE\\K]\r\n\"V\"=hex:01,\\",
      "[HKEY_LOCAL_MACHINE\\K]\r\n\"V\"=hex:01,\\\r\n\\\r\n\\\r\n",
      "[HKEY_LOCAL_MACHINE\\K]\r\n\"V\0\"=\"\0\"\r\n\0\0\0"s,
      "\r\r\r\n\n\n",
      "[HKEY_LOCAL_MACHINE\\K]\r\n\"" + std::string(100000, 'x') + "\r\n",
  };
  // The fixed seed yields the same 200 texts on every run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int i = 0; i < 200; ++i) {
    std::string bytes(static_cast<std::size_t>(random() % 300), '\0');
    // Drawing from the characters that have a meaning in the format reaches more parser branches
    // than arbitrary bytes would.
    for (char& c : bytes) c = "[]\\\"=,:@;hexdword()0aF \r\n\x80\0"[random() % 26];
    texts.push_back("[HKEY_LOCAL_MACHINE\\K]\r\n" + bytes);
  }
  for (const std::string& text : texts) {
    auto doc = RegDocument::Parse(text);
    // Even text that makes no sense must come back byte for byte before anything is set.
    EXPECT_EQ(doc.Serialize(), text);
    // Works whether or not the damaged text left a usable key K; if it did not, the key is added.
    doc.Set("K", RegValue{"Logging", 1, "1\0"s});
    const RegValue* found = doc.Find("K", "Logging");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->data, "1\0"s);
    // What was set is read back the same from the rewritten text.
    const auto again = RegDocument::Parse(doc.Serialize());
    ASSERT_TRUE(again.Find("K", "Logging"));
    EXPECT_EQ(again.Find("K", "Logging")->data, "1\0"s);
  }
}
