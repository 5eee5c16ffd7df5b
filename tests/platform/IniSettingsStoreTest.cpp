/*
 * Runs the settings store on real files in temporary folders, first with plain texts and sections,
 * then with batches, unusable paths and damaged contents, and last with cost settings saved and
 * loaded under several locales. Most checks of stored values open a second store on the same path,
 * so that the answer comes from the file and not from the memory of the store that wrote it. The
 * cost settings pass through the load and save functions, which turn amounts into a locale's text
 * and back. Saving follows a first load, which puts the defaults into the file.
 */
#include "platform/IniSettingsStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/FixedRegionalFormats.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/qt/QtRegionalFormats.h"
#include "settings/BillingSettingsIni.h"
#include "settings/CostSettingsIni.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

namespace {

// Shared by the tests, which keep apart by working in a temporary folder of their own.
PosixFileSystem fs;

// The texts hold characters that mean something in an INI file, so each must be escaped on writing
// and restored on reading. The empty one, k8, must come back as an empty text and not as a missing
// key.
TEST(IniSettingsStore, TextsComeBackExactly) {
  TempDir dir;
  const std::string path = dir / "Tallexer.ini";
  const std::string texts[] = {"0,5",         " lead", "trail ", "@at",          "a;b=c", "say \"hi\"", "back\\slash",
                               "line\nbreak", "",      "1.70",   "\xE2\x82\xAC", "a, b",  "#hash"};
  {
    IniSettingsStore store(fs, path);
    for (std::size_t i = 0; i < std::size(texts); ++i)
      ASSERT_TRUE(store.Write("Costs", "k" + std::to_string(i), texts[i])) << texts[i];
  }
  IniSettingsStore reopened(fs, path);
  for (std::size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(reopened.Read("Costs", "k" + std::to_string(i)), texts[i]);
  EXPECT_EQ(reopened.Read("Costs", "absent"), std::nullopt);
  EXPECT_EQ(reopened.Read("Nowhere", "k0"), std::nullopt);
  // ReadText takes the place of Read where a missing key should give a default.
  EXPECT_EQ(reopened.ReadText("Costs", "absent", "0"), "0");
}

TEST(IniSettingsStore, ReadsHandWrittenValues) {
  TempDir dir;
  const std::string path = dir / "Tallexer.ini";
  // Blanks around the equals sign and at the line's end are dropped, an unquoted comma stays part
  // of one text, so 0,25 is not split into a list, and @Invalid() reads like a missing key.
  WriteFile(path, "[Costs]\nvCommRate1=0,25\nvCommRate2 = 0.5 \nsVersion=1.70\nbad=@Invalid()\n[Sel]\nx=1\n");
  IniSettingsStore store(fs, path);
  EXPECT_EQ(store.Read("Costs", "vCommRate1"), "0,25");
  EXPECT_EQ(store.Read("Costs", "vCommRate2"), "0.5");
  EXPECT_EQ(store.Read("Costs", "sVersion"), "1.70");
  EXPECT_EQ(store.Read("Costs", "bad"), std::nullopt);
  EXPECT_EQ(store.Read("Sel", "x"), "1");
}

TEST(IniSettingsStore, DeleteSectionLeavesOtherSectionsAlone) {
  TempDir dir;
  const std::string path = dir / "Tallexer.ini";
  IniSettingsStore store(fs, path);
  EXPECT_TRUE(store.DeleteSection("Costs"));  // no such section: no error
  ASSERT_TRUE(store.Write("Costs", "a", "1"));
  ASSERT_TRUE(store.Write("Sel", "b", "2"));
  EXPECT_TRUE(store.DeleteSection("Costs"));
  IniSettingsStore reopened(fs, path);
  EXPECT_EQ(reopened.Read("Costs", "a"), std::nullopt);
  EXPECT_EQ(reopened.Read("Sel", "b"), "2");
}

TEST(IniSettingsStore, CreatesMissingFolders) {
  TempDir dir;
  const std::string path = dir / "config/Tallexer/Tallexer.ini";
  IniSettingsStore store(fs, path);
  ASSERT_TRUE(store.Write("Costs", "a", "1"));
  EXPECT_TRUE(FileExists(path));
}

// Batches nest: the inner EndBatch reports success but leaves the file as it was, and the outer
// one writes everything together. Until then the changes can be seen through this store alone.
TEST(IniSettingsStore, ABatchReachesTheFileOnlyAtItsEnd) {
  TempDir dir;
  const std::string path = dir / "Tallexer.ini";
  IniSettingsStore store(fs, path);
  ASSERT_TRUE(store.Write("Costs", "old", "1"));
  const std::string before = ReadFile(path);
  store.BeginBatch();
  EXPECT_TRUE(store.DeleteSection("Costs"));
  EXPECT_TRUE(store.Write("Costs", "a", "1"));
  store.BeginBatch();
  EXPECT_TRUE(store.Write("Costs", "b", "2"));
  EXPECT_TRUE(store.EndBatch());
  EXPECT_EQ(store.Read("Costs", "b"), "2");  // reads inside the batch see its changes
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_TRUE(store.EndBatch());
  IniSettingsStore reopened(fs, path);
  // Changes keep their order within the batch. The section was deleted before a and b were
  // written, so old is gone and both new keys remain.
  EXPECT_EQ(reopened.Read("Costs", "old"), std::nullopt);
  EXPECT_EQ(reopened.Read("Costs", "a"), "1");
  EXPECT_EQ(reopened.Read("Costs", "b"), "2");
}

// A path that cannot hold the file: reads give nothing, writes fail, nothing crashes.
TEST(IniSettingsStore, AStoreThatCannotBeUsedFailsQuietly) {
  TempDir dir;
  // Two ways to fail: a folder bearing the file's name, and below it a plain file standing where a
  // folder is needed.
  std::filesystem::create_directory(dir / "Tallexer.ini");
  WriteFile(dir / "file", "x");
  for (const std::string& path : {dir / "Tallexer.ini", dir / "file/Tallexer.ini"}) {
    IniSettingsStore store(fs, path);
    EXPECT_EQ(store.Read("Costs", "a"), std::nullopt) << path;
    EXPECT_FALSE(store.Write("Costs", "a", "1")) << path;
    store.BeginBatch();
    // The result is not checked here, because a batch has to report its failure at EndBatch, when
    // the file is written.
    store.Write("Costs", "a", "1");
    EXPECT_FALSE(store.EndBatch()) << path;
  }
  EXPECT_EQ(ReadFile(dir / "file"), "x");
}

TEST(IniSettingsStore, AFileThatCannotBeReadIsNotWrittenOver) {
  TempDir dir;
  const std::string path = dir / "Tallexer.ini";
  WriteFile(path, "[Sel]\nx=1\n");
  // Modes do not bind root: the store runs as an ordinary user.
  const OrdinaryUser user(dir.path());
  // Root could read the file whatever its mode, and the test would then prove nothing, so it is
  // skipped when no ordinary user can be used.
  if (!user.Unusable().empty()) GTEST_SKIP() << "root ignores file modes, and " << user.Unusable();
  // The file can now be written but not read. A store that took the failed read for an empty file
  // would write its one new key and lose the Sel section.
  std::filesystem::permissions(path, std::filesystem::perms::owner_write);
  const int wrote = user.Run([&] {
    IniSettingsStore store(fs, path);
    return store.Write("Costs", "a", "1") ? 1 : 0;
  });
  EXPECT_EQ(wrote, 0) << "a setting was stored over a file that could not be read";
  // Reading is allowed again so that the test itself can look at the contents.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadFile(path), "[Sel]\nx=1\n");
}

// Damaged files: whatever they hold, loading gives usable settings, brings the
// section to the current version and never crashes.
TEST(IniSettingsStore, DamagedFilesLoadWithoutHarm) {
  // A fixed seed, so that a failure names a file number that can be produced again.
  std::mt19937 random(11);
  const std::string pieces[] = {
      "[Costs]\n", "sVersion=1.70\n",    "vCommRatesDay3=", "vCommRate1=", "\"", "=", ",",  "\n", "\\",
      "@Variant(", std::string(1, '\0'), "\xff\xfe",        "[",           "]",  "3", "12", ";",  "bCommCosts=",
      "%U0041"};
  for (int file = 0; file < 60; ++file) {
    TempDir dir;
    std::string contents;
    for (int i = std::uniform_int_distribution<int>(0, 60)(random); i > 0; --i)
      contents += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    WriteFile(dir / "Tallexer.ini", contents);
    IniSettingsStore store(fs, dir / "Tallexer.ini");
    CostSettings s;
    LoadSettings(s, store, FixedRegionalFormats("."));
    // Zone codes run from 1 to 3; digits such as the 12 among the pieces must not bring in others.
    for (std::int16_t code : s.commRateZones.codes) ASSERT_TRUE(code >= 1 && code <= 3) << file;
    // Loading writes the version as well, even where the random file had none.
    EXPECT_EQ(store.Read("Costs", "sVersion"), "1.70") << file;
  }
}

// The program's whole cycle on a real file under locales with a point and with a
// comma: what is saved loads back the same, and the file holds the locale's texts.
TEST(IniSettingsStore, CostSettingsRoundTripUnderTwoLocales) {
  for (const auto& [localeName, separator] : {std::pair{"en_US", "."}, std::pair{"de_DE", ","}}) {
    TempDir dir;
    const std::string path = dir / "Tallexer.ini";
    WriteFile(path, "[Sel]\nfSelEnabled=True\n");
    const QtRegionalFormats formats{QLocale(localeName)};
    // Stops here if the locale does not give the expected separator, as the texts compared below
    // are built with it.
    ASSERT_EQ(formats.DecimalSeparator(), separator);

    CostSettings first;
    {
      IniSettingsStore store(fs, path);
      LoadSettings(first, store, formats);  // first start writes the defaults
    }
    // The default is true, so the false saved below can only come back if it was really stored.
    EXPECT_TRUE(first.servRoundsUpToMinutes);

    // Starts from the defaults and moves many fields away from them, with a negative rate and
    // negative seconds among them, so that a field left out of saving or loading shows up in the
    // comparison.
    CostSettings saved = first;
    saved.commCostsOn = true;
    saved.commConnectCharge = Money{12345};
    saved.commRates = {Money{0}, Money{1000}, Money{-2500}, Money{500}};
    saved.commRateDelayMinutes = 5;
    for (int hour = 18; hour < 24; ++hour) saved.commRateZones.At(3, hour) = 3;
    saved.servCostsOn = true;
    saved.servConnectCharge = Money{5000};
    // Money counts ten-thousandths, so 167 is 0.0167. These two charges carry their text beside
    // the amount, which keeps the closing zeros of 25.00.
    saved.servMinuteCharge = {Money{167}, std::string("0") + separator + "0167"};
    saved.servFlatMonthCharge = {Money{250000}, std::string("25") + separator + "00"};
    saved.servRoundsUpToMinutes = false;
    saved.servMegabyteCharge = Money{10000};
    saved.additionalConnectSeconds = -30;
    {
      // Three saves write to one section in turn, and none may drop what another stored.
      IniSettingsStore store(fs, path);
      EXPECT_TRUE(SaveCommSettings(saved, store, formats));
      EXPECT_TRUE(SaveServSettings(saved, store, formats));
      EXPECT_TRUE(SaveConnectTimeSetting(saved, store));
    }
    IniSettingsStore store(fs, path);
    CostSettings loaded;
    LoadSettings(loaded, store, formats);
    EXPECT_EQ(loaded, saved) << localeName;
    EXPECT_EQ(store.Read("Costs", "vCommConnect"), std::string("1") + separator + "2345");
    EXPECT_EQ(store.Read("Costs", "vCommRate2"), std::string("-0") + separator + "25");
    EXPECT_EQ(store.Read("Costs", "vServFlatMonth"), std::string("25") + separator + "00");
    // One digit for each hour of the day: hours 0 to 17 keep code 1, and hours 18 to 23 got code 3
    // above.
    EXPECT_EQ(store.Read("Costs", "vCommRatesDay3"), std::string(18, '1') + "333333");
    EXPECT_EQ(store.Read("Costs", "sVersion"), "1.70");
    EXPECT_EQ(store.Read("Sel", "fSelEnabled"), "True");
  }
}

// A file saved under one locale bills the same under every other: saved under
// de_DE and read by a job under C or en_US, and the other way round.
TEST(IniSettingsStore, CostSettingsReadTheSameUnderEveryLocale) {
  const char* locales[] = {"de_DE", "en_US", "C"};
  for (const char* writer : locales) {
    TempDir dir;
    const std::string path = dir / "Tallexer.ini";
    const QtRegionalFormats writing{QLocale(writer)};
    CostSettings saved;
    {
      IniSettingsStore store(fs, path);
      LoadSettings(saved, store, writing);
    }
    saved.commConnectCharge = Money{1200};
    // 12340 is 1.234, written as 1,234 under de_DE. A reader under en_US that took the comma for a
    // thousands separator would get 1234 instead.
    saved.commRates = {Money{0}, Money{1234}, Money{-2500}, Money{12340}};
    saved.servMinuteCharge = {Money{167}, writing.DecimalSeparator() == "," ? "0,0167" : "0.0167"};
    saved.servFlatMonthCharge = {Money{250000}, writing.DecimalSeparator() == "," ? "25,00" : "25.00"};
    saved.billing.budget = Money{305000};
    {
      IniSettingsStore store(fs, path);
      ASSERT_TRUE(SaveCommSettings(saved, store, writing));
      ASSERT_TRUE(SaveServSettings(saved, store, writing));
      ASSERT_TRUE(SaveBillingSettings(saved.billing, store, writing));
    }
    // The readers, the writer's own locale among them, open the same file one after another, so a
    // load that changed an amount on disk would also show in the next reader.
    for (const char* reader : locales) {
      IniSettingsStore store(fs, path);
      CostSettings loaded;
      EXPECT_TRUE(LoadSettings(loaded, store, QtRegionalFormats{QLocale(reader)}).empty());
      EXPECT_EQ(loaded.commConnectCharge, saved.commConnectCharge) << writer << " read under " << reader;
      EXPECT_EQ(loaded.commRates, saved.commRates) << writer << " read under " << reader;
      // Just the amount is compared, because the text beside it may keep the writer's separator.
      EXPECT_EQ(loaded.servMinuteCharge.amount, saved.servMinuteCharge.amount) << writer << " under " << reader;
      EXPECT_EQ(loaded.servFlatMonthCharge.amount, saved.servFlatMonthCharge.amount) << writer << " under " << reader;
      EXPECT_EQ(loaded.billing.budget, saved.billing.budget) << writer << " read under " << reader;
    }
  }
}

}  // namespace
