// The settings file keeps the format the program wrote with Qt's QSettings: the same
// changes made to the same file by both stores give the same bytes and read the same.
#include <gtest/gtest.h>

#include <random>

#include "platform/IniSettingsStore.h"
#include "platform/linux/PosixFileSystem.h"
#include "support/QtSettingsStore.h"
#include "support/TempDir.h"

namespace {

// One step of a case. Without a value the key is ignored and the whole section goes.
struct Change {
  std::string section, key;
  std::optional<std::string> value;  // nothing deletes the section
};

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
// With batch set, the changes run between BeginBatch and EndBatch.
struct ParityCase {
  std::string name;
  std::string file;  // "" for no file
  std::vector<Change> changes;
  bool batch = false;
};

// Read back after each run, split at the slash into section and key. Many are absent from a given
// case, so the stores must also agree on what is missing.
const std::vector<std::string> kProbes = {
    "Costs/sVersion", "Costs/vCommRate1", "Costs/vCommRate2", "Costs/a",   "Costs/b",  "Costs/bad",
    "Sel/x",          "Sel/fSelEnabled",  "State/y",          "General/z", "Costs/k0", "Costs/3"};

// Each text holds something the format could take for its own syntax: list commas, outer blanks, a
// leading @, quotes, backslashes, line ends, control characters or a section heading. The NUL text
// needs its length of 3, since a plain C string would end at once, and its literal is split so
// that "\0" and the 3 are not read as one octal escape.
std::vector<Change> TextChanges() {
  const std::string texts[] = {"0,5",
                               " lead",
                               "trail ",
                               "@at",
                               "a;b=c",
                               "say \"hi\"",
                               "back\\slash",
                               "line\nbreak",
                               "",
                               "1.70",
                               "\xE2\x82\xAC",
                               "a, b",
                               "#hash",
                               "\t1\x01",
                               std::string("\0"
                                           "3f",
                                           3),
                               "@ByteArray(x)",
                               "x=",
                               "[Sel]"};
  std::vector<Change> changes;
  for (std::size_t i = 0; i < std::size(texts); ++i) changes.push_back({"Costs", "k" + std::to_string(i), texts[i]});
  // Tests the escaping of keys. No probe reads this key, so only the comparison of the file bytes
  // covers it.
  changes.push_back({"Sel", "key with space/and slash", "v"});
  return changes;
}

// The cases state no expected file; what the Qt store produces is the expectation. The written-out
// cases come first, then 80 files put together at random.
std::vector<ParityCase> Cases() {
  const std::string existing = "[Sel]\nfSelEnabled=True\nvSelStartDate=1998-03-01\n\n[Costs]\nsVersion=1.70\nzz=1\n";
  std::vector<ParityCase> cases = {
      {"NewFile", "", {{"Costs", "sVersion", "1.70"}, {"Sel", "x", "1"}}},
      {"NewKeysGoFirst", existing, {{"Costs", "a", "0,25"}, {"State", "y", "2"}, {"Costs", "sVersion", "1.71"}}},
      {"BatchReplacesSection", existing, {{"Costs", "", std::nullopt}, {"Costs", "b", "1"}, {"Costs", "a", "2"}}, true},
      {"Texts", existing, TextChanges()},
      {"HandWritten",
       "\xEF\xBB\xBF; comment\r\n[Costs]\r\nvCommRate1=0,25\r\nvCommRate2 = 0.5 "
       "\r\nbad=@Invalid()\r\n[general]\r\nz=3\r\n"
       "[Sel]\r\nx=\"a,b\" , c\r\n[Costs]\r\n3=%U20AC\\\r\n",
       {{"Costs", "a", "1"}}},
      {"Escapes",
       "[Costs]\na=\\x41\\101\\q\\\nb\nb=\"q\\\"\", @@x\nk0=@String(@s)\nsVersion=@@v\nvCommRate1=1  \\\n",
       {{"Sel", "x", "1"}}},
      {"Unclosed", "[Costs\na=1\n[Sel]]\nx=2\n\"y=3\n", {{"Sel", "x", "4"}}},
  };
  // Damaged files made of the pieces that break readers most.
  const std::string pieces[] = {"[Costs]\n",
                                "sVersion=1.70\n",
                                "vCommRate1=",
                                "a=",
                                "\"",
                                "=",
                                ",",
                                "\n",
                                "\\",
                                "@Variant(",
                                std::string(1, '\0'),
                                "\xff\xfe",
                                "[",
                                "]",
                                "3",
                                "12",
                                ";",
                                "%U0041",
                                " ",
                                "\r",
                                "@@",
                                "\t",
                                "x"};
  // The fixed seed repeats the same files on each run with the same standard library, so a failing
  // case such as Damaged17 can be run again by name.
  std::mt19937 random(7);
  for (int i = 0; i < 80; ++i) {
    std::string file;
    // The count is drawn once, from 0 to 40, and then runs down.
    for (int n = std::uniform_int_distribution<int>(0, 40)(random); n > 0; --n)
      file += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    // The write makes the comparison cover what each store does with the damage when it stores,
    // and not just how it reads it.
    cases.push_back({"Damaged" + std::to_string(i), file, {{"Costs", "sVersion", "1.70"}}});
  }
  return cases;
}

class IniSettingsParity : public ::testing::TestWithParam<ParityCase> {};

// The texts read after the changes. Whether a change reports success is left out:
// QSettings reported a change to a file with a line it could not read as failed,
// though it stored it; the changes here are all stored.
template <class Store>
std::vector<std::string> Apply(Store& store, const ParityCase& c) {
  // Runs the changes and then the probes on either store, so both go through the same calls in the
  // same order.
  std::vector<std::string> seen;
  if (c.batch) store.BeginBatch();
  for (const Change& change : c.changes)
    change.value ? store.Write(change.section, change.key, *change.value) : store.DeleteSection(change.section);
  if (c.batch) store.EndBatch();
  for (const std::string& probe : kProbes) {
    const std::size_t slash = probe.find('/');
    seen.push_back(probe + "=" + store.Read(probe.substr(0, slash), probe.substr(slash + 1)).value_or("<none>"));
  }
  return seen;
}

TEST_P(IniSettingsParity, SameBytesAndTexts) {
  const ParityCase& c = GetParam();
  TempDir dir;
  const std::string qtPath = dir / "qt.ini";
  const std::string ownPath = dir / "own.ini";
  // NewFile alone starts without a file. A random case that drew no pieces still gets one, with
  // nothing in it.
  if (!c.file.empty() || c.name != "NewFile") {
    WriteFile(qtPath, c.file);
    WriteFile(ownPath, c.file);
  }
  QtSettingsStore qt(qtPath);
  PosixFileSystem fs;
  IniSettingsStore own(fs, ownPath);
  // A pass without changes compares how both stores read the file as found, before a write can
  // replace the damaged lines.
  const auto before = Apply(qt, ParityCase{c.name, c.file, {}, false});
  EXPECT_EQ(Apply(own, ParityCase{c.name, c.file, {}, false}), before) << "reading " << c.file;
  EXPECT_EQ(Apply(own, c), Apply(qt, c));
  // Both stores are still open here, so their changes must have reached the disk by the end of
  // Apply and not wait for a destructor.
  EXPECT_EQ(ReadFile(ownPath), ReadFile(qtPath)) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Files, IniSettingsParity, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
