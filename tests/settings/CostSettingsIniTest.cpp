/*
 * Checks how cost settings are read from and written to the [Costs] section of a store.
 * LoadSettings fills a CostSettings and returns the texts it could not read; when the stored
 * version is absent or not 1.70 it also rewrites the section, deleting it and saving the groups
 * again inside one outer batch. The three Save functions write one group each in a batch of their
 * own. MemorySettingsStore keeps a journal of calls beside its sections, which shows order and
 * batching as well as values, and it can be told to fail for chosen keys.
 */
#include "settings/CostSettingsIni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "costs/CurrencySymbol.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"

namespace {

// One character for each hour of a day, all in zone 1.
const std::string kAllOnes(24, '1');

// Takes the write entries out of the journal without their prefix. Attempts that failed are in the
// journal too, which the tests with broken keys depend on.
std::vector<std::string> Writes(const MemorySettingsStore& store) {
  std::vector<std::string> writes;
  // rfind from position 0 can match only at the start of the entry; substr(6) cuts off the word
  // write and the space.
  for (const std::string& entry : store.journal)
    if (entry.rfind("write ", 0) == 0) writes.push_back(entry.substr(6));
  return writes;
}

// The writes of the connection group for default settings, in the order the saving code must keep:
// charges first, then seven day rows, then the holidays.
std::vector<std::string> DefaultCommWrites() {
  std::vector<std::string> w = {"Costs/bCommCosts=False", "Costs/vCommConnect=0", "Costs/vCommRateDelayMinutes=0",
                                "Costs/vCommRate1=0",     "Costs/vCommRate2=0",   "Costs/vCommRate3=0"};
  for (int day = 1; day <= 7; ++day) w.push_back("Costs/vCommRatesDay" + std::to_string(day) + "=" + kAllOnes);
  w.insert(w.end(), {"Costs/vHolidays=", "Costs/vHolidayRatesDay=1"});
  return w;
}

// The last group to be written. With the version key, the 15 keys of the connection group and the
// one for the connect time, these six make the 23 keys of a full section.
const std::vector<std::string> kDefaultServWrites = {"Costs/bServCosts=False",   "Costs/vServConnect=0",
                                                     "Costs/vServMinute=0",      "Costs/vServFlatMonth=0",
                                                     "Costs/bServRounding=True", "Costs/vServDataMb=0"};

TEST(LoadSettings, FirstStartFillsDefaultsAndWritesTheWholeSectionAsOneBatch) {
  MemorySettingsStore store;
  store.sections["Sel"]["fSelEnabled"] = "True";
  CostSettings s;
  LoadSettings(s, store, FixedRegionalFormats("."));

  CostSettings expected;
  expected.servRoundsUpToMinutes = true;
  expected.servMinuteCharge.text = "0";
  expected.servFlatMonthCharge.text = "0";
  expected.commRateZones.codes.fill(1);
  EXPECT_EQ(s, expected);

  // The outer batch spans the deletion, the version and all groups; each group then opens and
  // closes a batch inside it, so batches nest.
  std::vector<std::string> journal = {"begin", "delete Costs", "write Costs/sVersion=1.70", "begin"};
  for (const auto& w : DefaultCommWrites()) journal.push_back("write " + w);
  journal.insert(journal.end(), {"end", "begin", "write Costs/vAditionalConnectSeconds=0", "end", "begin"});
  for (const auto& w : kDefaultServWrites) journal.push_back("write " + w);
  journal.insert(journal.end(), {"end", "end"});
  EXPECT_EQ(store.journal, journal);
  EXPECT_EQ(store.sections["Costs"].size(), 23u);
  EXPECT_EQ(store.sections["Sel"]["fSelEnabled"], "True");  // another section is not touched
}

TEST(LoadSettings, OtherVersionKeepsKnownValuesAndDropsUnknownKeys) {
  MemorySettingsStore store;
  auto& costs = store.sections["Costs"];
  // The values have to be read before the section is deleted, otherwise they would be lost; a key
  // the loader does not know is not written back and so disappears.
  costs = {{"sVersion", "1.60"},
           {"vCommRate2", "0.5"},
           {"vObsoleteKey", "x"},
           {"vServFlatMonth", "25.00"},
           {"bCommCosts", "TRUE"},
           {"vCommRatesDay2", "2222"},
           {"vAditionalConnectSeconds", "30"}};
  CostSettings s;
  LoadSettings(s, store, FixedRegionalFormats("."));
  EXPECT_EQ(s.commRates[2], Money{5000});
  EXPECT_TRUE(s.commCostsOn);
  EXPECT_EQ(s.additionalConnectSeconds, 30);
  EXPECT_EQ(s.servFlatMonthCharge, (FormattedMoney{Money{250000}, "25.00"}));

  // Looked up again, because the rewrite deletes the section and that can end the life of the
  // object costs refers to.
  const auto& after = store.sections["Costs"];
  EXPECT_EQ(after.at("sVersion"), "1.70");
  EXPECT_EQ(after.at("vCommRate2"), "0.5");
  EXPECT_EQ(after.at("vServFlatMonth"), "25.00");  // the dialog's text, not re-formatted
  // TRUE is read without regard to case and comes back in the one spelling used for writing.
  EXPECT_EQ(after.at("bCommCosts"), "True");
  // Four hours were stored; the other twenty are filled up with zone 1.
  EXPECT_EQ(after.at("vCommRatesDay2"), "2222" + std::string(20, '1'));
  EXPECT_EQ(after.at("vAditionalConnectSeconds"), "30");
  EXPECT_EQ(after.count("vObsoleteKey"), 0u);
}

TEST(LoadSettings, CurrentVersionWritesNothingAndAbsentKeysGiveDefaults) {
  MemorySettingsStore store;
  store.sections["Costs"] = {{"sVersion", "1.70"}, {"vCommRate1", "0.1"}, {"vCommRatesDay4", ""}};
  CostSettings s;
  LoadSettings(s, store, FixedRegionalFormats("."));
  EXPECT_EQ(s.commRates[1], Money{1000});
  EXPECT_EQ(s.commRates[3], Money{0});
  EXPECT_TRUE(s.servRoundsUpToMinutes);
  for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(s.commRateZones.At(4, hour), 1);
  EXPECT_EQ(s.holidays, Holidays{});  // a store from before there were holidays
  EXPECT_TRUE(store.journal.empty());
  EXPECT_EQ(store.sections["Costs"].count("vCommRate3"), 0u);
}

TEST(LoadSettings, DayTextsGiveZoneOneWhereNoUsableCharacterIs) {
  // A digit from 1 to 3 is taken and any other character gives zone 1 for its own hour, so later
  // characters keep their place. In the mixed row the first nine characters become
  // 3,1,2,1,1,1,1,2,1 and fifteen 3s follow, 24 in all.
  const std::pair<std::string, std::string> cases[] = {
      {"", kAllOnes},
      {"111111112222222222111111", "111111112222222222111111"},
      {"1111111111111111111111113", kAllOnes},  // the 25th character is not read
      {"2223", "2223" + std::string(20, '1')},
      {"3x2 0592\xff" + std::string(15, '3'), "312111121" + std::string(15, '3')},
      {"12,3", "121311111111111111111111"},
  };
  for (const auto& [stored, zones] : cases) {
    MemorySettingsStore store;
    store.sections["Costs"] = {{"sVersion", "1.70"}, {"vCommRatesDay6", stored}};
    CostSettings s;
    LoadSettings(s, store, FixedRegionalFormats("."));
    std::string got;
    for (int hour = 0; hour < 24; ++hour) got += std::to_string(s.commRateZones.At(6, hour));
    EXPECT_EQ(got, zones) << '"' << stored << '"';
  }
}

TEST(LoadSettings, HolidaysTakeEveryDateThatExistsAndAWeekdayFromOneToSeven) {
  // The first two fields are the stored texts, the others what must come out. The days are
  // ascending and without duplicates, so a date given twice counts once. A month of one digit is
  // not accepted, and a weekday outside 1 to 7 becomes 1.
  struct Case {
    const char* dates;
    const char* ratesDay;
    std::vector<std::string> days;
    std::int16_t expectedRatesDay;
  };
  // clang-format off
  const Case cases[] = {
      {"2000-01-01",                          "1",  {"2000-01-01"},               1},
      {"2000-01-01 1999-12-25 2000-01-01",    "7",  {"1999-12-25", "2000-01-01"}, 7},
      {"1999-02-30 1999-02-28 2000-13-01",    "2",  {"1999-02-28"},               2},
      {"2024-02-29,2023-02-29;1998-5-01",     "0",  {"2024-02-29"},               1},
      {"  1999-12-24\t x 1999-12-26 ",        "8",  {"1999-12-24", "1999-12-26"}, 1},
      {"",                                    "x",  {},                           1},
  };
  // clang-format on
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.sections["Costs"] = {{"sVersion", "1.70"}, {"vHolidays", c.dates}, {"vHolidayRatesDay", c.ratesDay}};
    CostSettings s;
    LoadSettings(s, store, FixedRegionalFormats("."));
    std::vector<std::string> days;
    // Holidays are kept as day numbers; times the seconds of a day they become a DateTime at
    // midnight, which can be formatted.
    for (const std::int64_t day : s.holidays.days) days.push_back(FormatIsoDate(DateTime{day * kSecondsPerDay}));
    EXPECT_EQ(days, c.days) << c.dates;
    EXPECT_EQ(s.holidays.ratesDay, c.expectedRatesDay) << c.ratesDay;
    EXPECT_TRUE(store.journal.empty());
  }
}

// Texts that are no value of their kind leave their fields as they were, and
// every one is given back by its name.
TEST(LoadSettings, UnconvertibleTextsLeaveFieldsAsTheyWereAndAreNamed) {
  MemorySettingsStore store;
  auto& costs = store.sections["Costs"];
  costs["sVersion"] = "1.70";
  // The text 0.5x is neither a number nor a yes or no, so it is unreadable for the amounts and the
  // switches alike.
  const std::vector<std::string> keys = {"bCommCosts",     "vCommConnect",  "vCommRate1",   "vCommRate2",
                                         "vCommRate3",     "bServCosts",    "vServConnect", "vServMinute",
                                         "vServFlatMonth", "bServRounding", "vServDataMb"};
  for (const std::string& key : keys) costs[key] = "0.5x";
  costs["vCommRateDelayMinutes"] = "1.234,5";  // both separators: no number
  // A proper number, but above 32767, the largest signed 16-bit value.
  costs["vAditionalConnectSeconds"] = "40000";

  CostSettings before;
  // The amounts are small and different, so that a field that was reset, or filled from its
  // neighbour, shows up.
  before.commCostsOn = true;
  before.commConnectCharge = Money{1};
  before.commRates = {Money{0}, Money{2}, Money{3}, Money{4}};
  before.commRateDelayMinutes = 7;
  before.commRateZones.codes.fill(2);
  before.servCostsOn = true;
  before.servConnectCharge = Money{5};
  before.servMinuteCharge = {Money{6}, "0.0006"};
  before.servFlatMonthCharge = {Money{7}, ""};
  before.servRoundsUpToMinutes = false;
  before.servMegabyteCharge = Money{8};
  before.additionalConnectSeconds = -9;

  CostSettings s = before;
  const std::vector<UnreadableSetting> unreadable = LoadSettings(s, store, FixedRegionalFormats("."));
  CostSettings expected = before;
  expected.commRateZones.codes.fill(1);  // no day key: zone 1
  EXPECT_EQ(s, expected);
  std::vector<std::string> named;
  for (const UnreadableSetting& u : unreadable) {
    EXPECT_EQ(u.section, "Costs");
    EXPECT_EQ(u.text, costs[u.key]);
    EXPECT_NE(u.name, u.key) << "a name the user knows";
    named.push_back(u.key);
  }
  std::vector<std::string> wanted = keys;
  wanted.insert(wanted.end(), {"vCommRateDelayMinutes", "vAditionalConnectSeconds"});
  // Both lists are sorted because the order of the report is left open; a key named twice or not
  // at all still fails.
  std::sort(named.begin(), named.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(named, wanted);
}

// A file written under a locale with a comma reads the same under one with a
// point, and the other way round: the same file gives the same bill everywhere.
TEST(LoadSettings, ReadsNumbersWrittenUnderEitherSeparator) {
  MemorySettingsStore store;
  // Both separators occur in one section, so the reader must decide text by text. bServCosts holds
  // -1, which counts as on.
  store.sections["Costs"] = {{"sVersion", "1.70"},           {"vCommConnect", "0,25"},    {"vCommRate1", "0.12"},
                             {"vServMinute", "0,0167"},      {"vServFlatMonth", "25.00"}, {"bServCosts", "-1"},
                             {"vCommRateDelayMinutes", "-3"}};
  for (const char* separator : {",", ".", "\xd9\xab"}) {
    CostSettings s;
    EXPECT_TRUE(LoadSettings(s, store, FixedRegionalFormats(separator)).empty()) << separator;
    EXPECT_EQ(s.commConnectCharge, Money{2500}) << separator;
    EXPECT_EQ(s.commRates[1], Money{1200}) << separator;
    // The dialog shows the amount with the locale's separator.
    EXPECT_EQ(s.servMinuteCharge, (FormattedMoney{Money{167}, std::string("0") + separator + "0167"}));
    EXPECT_EQ(s.servFlatMonthCharge, (FormattedMoney{Money{250000}, std::string("25") + separator + "00"}));
    EXPECT_TRUE(s.servCostsOn);
    EXPECT_EQ(s.commRateDelayMinutes, -3);
  }
}

// An older version's file is brought up to date, but a value that cannot be
// read keeps its text instead of being written over with nothing.
TEST(LoadSettings, TheRewriteKeepsUnreadableTexts) {
  MemorySettingsStore store;
  // 0,1,2 has two separators and is no number, whereas 0,25 is one and is written back with the
  // point of the current locale.
  store.sections["Costs"] = {{"sVersion", "1.60"}, {"vCommRate1", "0,1,2"}, {"vCommRate2", "0,25"}};
  CostSettings s;
  const auto unreadable = LoadSettings(s, store, FixedRegionalFormats("."));
  ASSERT_EQ(unreadable.size(), 1u);
  EXPECT_EQ(unreadable[0].key, "vCommRate1");
  EXPECT_EQ(store.sections["Costs"]["sVersion"], "1.70");
  EXPECT_EQ(store.sections["Costs"]["vCommRate1"], "0,1,2");
  EXPECT_EQ(store.sections["Costs"]["vCommRate2"], "0.25");
}

TEST(LoadSettings, UnreadableKeysGiveDefaultsAndFailingWritesDoNotStopTheRewrite) {
  MemorySettingsStore store;
  store.sections["Costs"] = {{"sVersion", "1.60"}, {"vCommRate1", "0.3"}, {"bServRounding", "False"}};
  // These keys fail both for reading and for writing, unlike a text that can be read but not
  // converted; they are treated as absent.
  store.brokenKeys = {"Costs/vCommRate1", "Costs/bServRounding", "Costs/vCommRatesDay3"};
  store.failDeletes = true;
  CostSettings s;
  LoadSettings(s, store, FixedRegionalFormats("."));
  EXPECT_EQ(s.commRates[1], Money{0});
  EXPECT_TRUE(s.servRoundsUpToMinutes);
  // Every key was tried, in order, though some writes failed.
  std::vector<std::string> expected = {"Costs/sVersion=1.70"};
  for (const auto& w : DefaultCommWrites()) expected.push_back(w);
  expected.push_back("Costs/vAditionalConnectSeconds=0");
  for (const auto& w : kDefaultServWrites) expected.push_back(w);
  // Writing goes on after a failed delete and failed keys, and the broken keys are tried with
  // their defaults, such as vCommRate1=0.
  EXPECT_EQ(Writes(store), expected);
  EXPECT_EQ(store.sections["Costs"]["sVersion"], "1.70");
  EXPECT_EQ(store.sections["Costs"]["vCommRate3"], "0");
}

CostSettings Sample() {
  CostSettings s;
  s.commCostsOn = true;
  s.commConnectCharge = Money{1234};
  s.commRates = {Money{0}, Money{1000}, Money{-2500}, Money{12345}};
  s.commRateDelayMinutes = -5;
  s.commRateZones.codes.fill(1);
  // Hours 8 to 17 of day 2 are stored as eight 1s, ten 2s and six 1s; day 7 as eighteen 1s and six
  // 3s.
  for (int hour = 8; hour < 18; ++hour) s.commRateZones.At(2, hour) = 2;
  for (int hour = 18; hour < 24; ++hour) s.commRateZones.At(7, hour) = 3;
  // In ascending order, as the loader gives them; otherwise the round trip would compare unequal.
  s.holidays.days = {DayNumber(*ParseIsoDate("1999-12-25")), DayNumber(*ParseIsoDate("2000-01-01"))};
  s.holidays.ratesDay = 7;
  s.servCostsOn = true;
  s.servConnectCharge = Money{5000};
  s.servMinuteCharge = {Money{167}, "0,0167"};
  // An empty text makes the saving code format the amount itself, here to 25 under a comma locale.
  s.servFlatMonthCharge = {Money{250000}, ""};
  s.servRoundsUpToMinutes = false;
  s.servMegabyteCharge = Money{10000};
  s.additionalConnectSeconds = 30;
  return s;
}

TEST(SaveSettings, EachGroupWritesItsKeysInOrderAsOneBatch) {
  const CostSettings s = Sample();
  const FixedRegionalFormats comma(",");
  MemorySettingsStore store;
  EXPECT_TRUE(SaveCommSettings(s, store, comma));
  std::vector<std::string> comm = {"begin",
                                   "write Costs/bCommCosts=True",
                                   "write Costs/vCommConnect=0,1234",
                                   "write Costs/vCommRateDelayMinutes=-5",
                                   "write Costs/vCommRate1=0,1",
                                   "write Costs/vCommRate2=-0,25",
                                   "write Costs/vCommRate3=1,2345",
                                   "write Costs/vCommRatesDay1=" + kAllOnes,
                                   "write Costs/vCommRatesDay2=111111112222222222111111"};
  for (int day = 3; day <= 6; ++day) comm.push_back("write Costs/vCommRatesDay" + std::to_string(day) + "=" + kAllOnes);
  comm.insert(comm.end(), {"write Costs/vCommRatesDay7=111111111111111111333333",
                           "write Costs/vHolidays=1999-12-25 2000-01-01", "write Costs/vHolidayRatesDay=7", "end"});
  EXPECT_EQ(store.journal, comm);

  store.journal.clear();
  EXPECT_TRUE(SaveServSettings(s, store, comma));
  EXPECT_EQ(store.journal,
            (std::vector<std::string>{"begin", "write Costs/bServCosts=True", "write Costs/vServConnect=0,5",
                                      "write Costs/vServMinute=0,0167", "write Costs/vServFlatMonth=25",
                                      "write Costs/bServRounding=False", "write Costs/vServDataMb=1", "end"}));

  store.journal.clear();
  // Takes no regional formats: a whole number of seconds has no separator.
  EXPECT_TRUE(SaveConnectTimeSetting(s, store));
  EXPECT_EQ(store.journal, (std::vector<std::string>{"begin", "write Costs/vAditionalConnectSeconds=30", "end"}));
}

TEST(SaveSettings, AFailedWriteIsReportedAndTheOtherKeysAreStillWritten) {
  MemorySettingsStore store;
  store.brokenKeys = {"Costs/vServMinute"};
  EXPECT_FALSE(SaveServSettings(Sample(), store, FixedRegionalFormats(",")));
  // Six attempts, the failing one included; vServDataMb comes after it and still arrives.
  EXPECT_EQ(Writes(store).size(), 6u);
  EXPECT_EQ(store.sections["Costs"]["vServDataMb"], "1");
}

// The user's text comes back as typed, the leading zero and the trailing ones
// included, also under a locale whose separator the file cannot hold.
TEST(SaveSettings, WhatIsSavedLoadsBackUnderEverySeparator) {
  for (const char* separator : {".", ",", "\xd9\xab"}) {
    CostSettings saved = Sample();
    saved.servMinuteCharge.text = std::string("0") + separator + "0167";
    saved.servFlatMonthCharge.text = std::string("025") + separator + "00";
    MemorySettingsStore store;
    // Marks the section as current. Without it loading would rewrite the section, and the stored
    // text checked below would come from the rewrite instead of the save.
    store.Write("Costs", "sVersion", "1.70");
    const FixedRegionalFormats formats(separator);
    SaveCommSettings(saved, store, formats);
    SaveServSettings(saved, store, formats);
    SaveConnectTimeSetting(saved, store);
    CostSettings loaded;
    LoadSettings(loaded, store, formats);
    EXPECT_EQ(loaded, saved) << separator;
    // A locale that uses neither comma nor point is stored with a point and gets its own separator
    // back on loading.
    const std::string stored = std::string(separator) == "," ? "," : ".";
    EXPECT_EQ(store.sections["Costs"]["vServFlatMonth"], "025" + stored + "00") << separator;
  }
}

TEST(GetCurrencySymbol, GivesTheLocaleSymbolCutToRoomForSixtyFourCharacters) {
  EXPECT_EQ(GetCurrencySymbol(FixedRegionalFormats(".", "")), "");
  EXPECT_EQ(GetCurrencySymbol(FixedRegionalFormats(",", "\xE2\x82\xAC")), "\xE2\x82\xAC");
  // 63 are kept, one less than the room named in the test.
  EXPECT_EQ(GetCurrencySymbol(FixedRegionalFormats(".", std::string(70, 'x'))), std::string(63, 'x'));
  // A character that does not fit whole is left out.
  EXPECT_EQ(GetCurrencySymbol(FixedRegionalFormats(".", std::string(62, 'x') + "\xE2\x82\xAC")), std::string(62, 'x'));
  // The limit counts bytes. 60 and a three-byte symbol make 63 and fit; 62 and the same symbol
  // would make 65, so there the symbol is dropped whole and not cut inside.
  EXPECT_EQ(GetCurrencySymbol(FixedRegionalFormats(".", std::string(60, 'x') + "\xE2\x82\xAC")),
            std::string(60, 'x') + "\xE2\x82\xAC");
}

}  // namespace
