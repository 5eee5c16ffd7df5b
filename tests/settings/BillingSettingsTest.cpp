/*
 * Checks the way billing limits travel between typed texts, settings and the stored [Billing]
 * section. TakeBillingTexts turns box texts into BillingSettings or names a refused box with a
 * message, and BillingBoxTextsOf goes back from settings to texts. SaveBillingSettings and
 * LoadBillingSettings do the same against a MemorySettingsStore, whose sections the tests fill and
 * inspect directly. Bytes are the fixed point: the chosen unit changes how an allowance is shown,
 * not how many bytes it holds. The separator is passed in, so the results do not depend on the
 * machine's locale.
 */
#include <gtest/gtest.h>

#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"
#include "settings/BillingBoxTexts.h"
#include "settings/BillingSettingsIni.h"
#include "settings/CostSettingsIni.h"

namespace {

// One form as typed and the box expected to be refused. The texts stand in the order start day,
// budget, data allowance, time allowance, then which bytes count and the data unit; the last two
// can be left out.
struct FormCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  BillingBoxTexts texts;
  std::optional<BillingBox> invalid;  // nothing: valid
};

// Many rows sit on both sides of a bound set by signed 64-bit counts, whose largest value is
// 9223372036854775807. As bytes, 9223372036854 MB still fits, while 8589934592 GiB is 2^63 and
// does not. Minutes are bounded as seconds: 153722867280912930 times 60 is 9223372036854775800 and
// fits, one minute more goes past the limit. 9223372036,5 GB is refused although its bytes would
// fit, so the bound is the largest whole number of the unit.
class BillingBoxTextsCases : public testing::TestWithParam<FormCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, BillingBoxTextsCases, testing::Values(
    FormCase{"Defaults",      {"1", "", "", ""},                std::nullopt},
    FormCase{"Everything",    {" 15 ", "30,5", "500", "600"},   std::nullopt},
    FormCase{"Day28",         {"28", "0", "0", "0"},            std::nullopt},
    FormCase{"Day0",          {"0", "", "", ""},                BillingBox::PeriodStartDay},
    FormCase{"Day29",         {"29", "", "", ""},               std::nullopt},
    FormCase{"Day31",         {"31", "", "", ""},               std::nullopt},
    FormCase{"Last",          {" Last ", "", "", ""},           std::nullopt},
    FormCase{"Day32",         {"32", "", "", ""},               BillingBox::PeriodStartDay},
    FormCase{"Lastly",        {"lastly", "", "", ""},           BillingBox::PeriodStartDay},
    FormCase{"DayText",       {"first", "", "", ""},            BillingBox::PeriodStartDay},
    FormCase{"DayEmpty",      {"", "", "", ""},                 BillingBox::PeriodStartDay},
    FormCase{"DayFraction",   {"1,5", "", "", ""},              BillingBox::PeriodStartDay},
    FormCase{"BudgetNegative",{"1", "-1", "", ""},              BillingBox::Budget},
    FormCase{"BudgetText",    {"1", "ten", "", ""},             BillingBox::Budget},
    FormCase{"DataNegative",  {"1", "5", "-100", ""},           BillingBox::DataAllowance},
    FormCase{"DataFraction",  {"1", "5", "1,5", ""},            std::nullopt},  // 1.5 MB, exact in bytes
    FormCase{"DataPoint",     {"1", "5", "1.5", ""},            BillingBox::DataAllowance},  // not this locale's
    FormCase{"DataText",      {"1", "5", "lots", ""},           BillingBox::DataAllowance},
    FormCase{"TimeNegative",  {"1", "", "", "-60"},             BillingBox::TimeAllowance},
    FormCase{"DataLargest",   {"1", "", "9223372036854", ""},   std::nullopt},
    FormCase{"DataTooLarge",  {"1", "", "10000000000000", ""},  BillingBox::DataAllowance},
    FormCase{"GbLargest",     {"1", "", "9223372036", "", AllowanceBytes::Both, DataUnit::Gigabytes}, std::nullopt},
    FormCase{"GbTooLarge",    {"1", "", "9223372037", "", AllowanceBytes::Both, DataUnit::Gigabytes}, BillingBox::DataAllowance},
    FormCase{"GbFraction",    {"1", "", "9223372036,5", "", AllowanceBytes::Both, DataUnit::Gigabytes}, BillingBox::DataAllowance},
    FormCase{"MibLargest",    {"1", "", "8796093022207", "", AllowanceBytes::Both, DataUnit::Mebibytes}, std::nullopt},
    FormCase{"MibTooLarge",   {"1", "", "8796093022208", "", AllowanceBytes::Both, DataUnit::Mebibytes}, BillingBox::DataAllowance},
    FormCase{"GibLargest",    {"1", "", "8589934591", "", AllowanceBytes::Both, DataUnit::Gibibytes}, std::nullopt},
    FormCase{"GibTooLarge",   {"1", "", "8589934592", "", AllowanceBytes::Both, DataUnit::Gibibytes}, BillingBox::DataAllowance},
    FormCase{"TimeLargest",   {"1", "", "", "153722867280912930"}, std::nullopt},
    FormCase{"TimeTooLarge",  {"1", "", "", "153722867280912931"}, BillingBox::TimeAllowance}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_P(BillingBoxTextsCases, TakesValidTextsAndNamesTheFirstBadBox) {
  const FormCase& c = GetParam();
  const BillingTake take = TakeBillingTexts(c.texts, ",");
  ASSERT_EQ(take.settings.has_value(), !c.invalid);
  if (c.invalid) {
    EXPECT_EQ(take.invalidBox, *c.invalid);
    // Turned into a std::string so that the characters are compared; two const char pointers would
    // be compared by address.
    EXPECT_NE(std::string(take.message), "");
  }
}

TEST(BillingBoxTexts, ValuesRoundTripThroughTheTexts) {
  const BillingTake take = TakeBillingTexts({"15", "30,5", "500", "600", AllowanceBytes::Received}, ",");
  ASSERT_TRUE(take.settings);
  EXPECT_EQ(take.settings->periodStartDay, 15);
  // Money counts ten-thousandths, so 30,5 is 305000.
  EXPECT_EQ(take.settings->budget, Money{305000});
  // No unit was given, so 500 is taken as megabytes of 1000000 bytes.
  EXPECT_EQ(take.settings->dataAllowanceBytes, 500000000);
  EXPECT_EQ(take.settings->timeAllowanceMinutes, 600);
  EXPECT_EQ(take.settings->allowanceBytes, AllowanceBytes::Received);
  const BillingBoxTexts texts = BillingBoxTextsOf(*take.settings, ",");
  EXPECT_EQ(texts.budget, "30,5");
  EXPECT_EQ(texts.periodStartDay, "15");
  // 0 is no limit, and shows as an empty box.
  const BillingTake zero = TakeBillingTexts({"1", "0", "0", ""}, ",");
  ASSERT_TRUE(zero.settings);
  // Comparing with a default-built object shows that "0" and an empty text both end as no limit,
  // and that the default start day is 1.
  EXPECT_EQ(*zero.settings, BillingSettings{});
}

// The box's number is in the unit chosen beside it; the bytes are exact, and the
// message of a refused number names the unit's bound.
TEST(BillingBoxTexts, TheDataAllowanceIsInTheChosenUnit) {
  // The typed text goes in and must also come out again; a byte count that was rounded, or shown
  // in another unit, would break one of the two.
  struct Case {
    DataUnit unit;
    const char* typed;
    std::int64_t bytes;
    // The smallest whole number refused for the unit. For MiB, 8796093022207 times 1048576 is 2^63
    // minus 1048576 and fits, while 8796093022208 gives 2^63.
    const char* tooLarge;
    const char* message;
  };
  // clang-format off
  const Case cases[] = {
      {DataUnit::Megabytes, "1,5", 1500000,    "9223372036855", kDataAllowanceNotValid},
      {DataUnit::Gigabytes, "1,5", 1500000000, "9223372037",    kGigabytesNotValid},
      {DataUnit::Mebibytes, "1,5", 1572864,    "8796093022208", kMebibytesNotValid},
      {DataUnit::Gibibytes, "1,5", 1610612736, "8589934592",    kGibibytesNotValid}};
  // clang-format on
  for (const Case& c : cases) {
    const BillingTake take = TakeBillingTexts({"1", "", c.typed, "", AllowanceBytes::Sent, c.unit}, ",");
    ASSERT_TRUE(take.settings) << UnitSymbol(c.unit);
    EXPECT_EQ(take.settings->dataAllowanceBytes, c.bytes);
    EXPECT_EQ(take.settings->dataAllowanceUnit, c.unit);
    // 1500000000 bytes could also be shown as 1500 MB, but the stored unit makes it 1,5 GB again.
    const BillingBoxTexts shown = BillingBoxTextsOf(*take.settings, ",");
    EXPECT_EQ(shown.dataAllowance, c.typed);
    EXPECT_EQ(shown.dataAllowanceUnit, c.unit);
    const BillingTake refused = TakeBillingTexts({"1", "", c.tooLarge, "", AllowanceBytes::Sent, c.unit}, ",");
    EXPECT_FALSE(refused.settings);
    EXPECT_EQ(refused.invalidBox, BillingBox::DataAllowance);
    EXPECT_STREQ(refused.message, c.message);
    EXPECT_NE(std::string(refused.message).find(UnitSymbol(c.unit)), std::string::npos);
  }
}

TEST(BillingBoxTexts, LastIsTheThirtyFirst) {
  const BillingTake take = TakeBillingTexts({"last", "", "", ""}, ".");
  ASSERT_TRUE(take.settings);
  // The word has no value of its own: it is kept as day 31, so code working with the settings sees
  // a plain number.
  EXPECT_EQ(take.settings->periodStartDay, 31);
}

TEST(BillingSettingsIni, AnOldSettingsFileReadsAsBefore) {
  MemorySettingsStore store;
  // The version equals the current one, so loading has no reason to rewrite the [Costs] section;
  // an older number here would make the comparison of the sections fail.
  store.sections["Costs"] = {{"sVersion", "1.70"}, {"vAditionalConnectSeconds", "30"}, {"vServFlatMonth", "25"}};
  const auto before = store.sections;
  const FixedRegionalFormats formats(".");
  CostSettings settings;
  LoadSettings(settings, store, formats);
  EXPECT_EQ(settings.billing, BillingSettings{});
  EXPECT_EQ(settings.additionalConnectSeconds, 30);
  EXPECT_EQ(store.sections, before);  // nothing written
}

// A [Billing] section written before the unit existed: the allowance is megabytes,
// its value unchanged, and nothing is written by reading it.
TEST(BillingSettingsIni, AnAllowanceWithoutAUnitReadsAsMegabytes) {
  MemorySettingsStore store;
  store.sections["Billing"] = {{"iPeriodStartDay", "15"},
                               {"vBudget", "40"},
                               {"iDataAllowanceMb", "500"},
                               {"sAllowanceBytes", "Sent"},
                               {"iTimeAllowanceMinutes", "600"}};
  // A copy, not a reference: it has to keep the state from before the load for the comparison at
  // the end.
  const auto before = store.sections;
  std::vector<UnreadableSetting> unreadable;
  const BillingSettings s = LoadBillingSettings(store, FixedRegionalFormats("."), &unreadable);
  EXPECT_TRUE(unreadable.empty());
  EXPECT_EQ(s.dataAllowanceBytes, 500000000);
  EXPECT_EQ(s.dataAllowanceUnit, DataUnit::Megabytes);
  EXPECT_EQ(BillingBoxTextsOf(s, ".").dataAllowance, "500");
  EXPECT_EQ(store.sections, before);
}

// The allowance is stored in megabytes, exact to the byte, beside the unit it is
// shown in: whole megabytes as today's copy writes them, fractions by the
// stored-number rule, so that another locale reads the same bytes.
TEST(BillingSettingsIni, UnitsRoundTripExactlyUnderEveryLocale) {
  // A megabyte is 1000000 bytes, so six decimals reach the single byte: 1572864 bytes become
  // 1,572864. The last row is a tenth of a GiB cut to whole bytes, 107374182, which has no short
  // form in GiB but is exact in megabytes.
  struct Case {
    DataUnit unit;
    std::int64_t bytes;
    const char* stored;  // under a comma locale
    const char* unitText;
  };
  // clang-format off
  const Case cases[] = {
      {DataUnit::Megabytes, 2000000000, "2000",          "MB"},
      {DataUnit::Gigabytes, 1500000000, "1500",          "GB"},
      {DataUnit::Mebibytes, 1572864,    "1,572864",      "MiB"},
      {DataUnit::Gibibytes, 1073741824, "1073,741824",   "GiB"},
      {DataUnit::Gibibytes, 107374182,  "107,374182",    "GiB"}};
  // clang-format on
  for (const Case& c : cases) {
    MemorySettingsStore store;
    BillingSettings s;
    s.dataAllowanceBytes = c.bytes;
    s.dataAllowanceUnit = c.unit;
    ASSERT_TRUE(SaveBillingSettings(s, store, FixedRegionalFormats(",")));
    EXPECT_EQ(store.sections["Billing"]["iDataAllowanceMb"], c.stored);
    EXPECT_EQ(store.sections["Billing"]["sDataAllowanceUnit"], c.unitText);
    // The third locale uses neither comma nor point, and the stored text must still read the same.
    for (const char* reader : {",", ".", "'"}) {
      std::vector<UnreadableSetting> unreadable;
      EXPECT_EQ(LoadBillingSettings(store, FixedRegionalFormats(reader), &unreadable), s) << c.stored << " " << reader;
      EXPECT_TRUE(unreadable.empty());
    }
  }
  // A unit this copy does not know shows the allowance in MB; the bytes stay.
  MemorySettingsStore store;
  store.sections["Billing"] = {{"iDataAllowanceMb", "1500"}, {"sDataAllowanceUnit", "TB"}};
  const BillingSettings s = LoadBillingSettings(store, FixedRegionalFormats("."));
  EXPECT_EQ(s.dataAllowanceBytes, 1500000000);
  EXPECT_EQ(s.dataAllowanceUnit, DataUnit::Megabytes);
}

TEST(BillingSettingsIni, SavedValuesLoadAgainAndDamagedOnesGiveDefaults) {
  MemorySettingsStore store;
  const FixedRegionalFormats formats(",");
  BillingSettings s;
  s.periodStartDay = 9;
  s.budget = Money{125000};
  s.dataAllowanceBytes = 2000000000;
  s.allowanceBytes = AllowanceBytes::Sent;
  s.timeAllowanceMinutes = 900;
  ASSERT_TRUE(SaveBillingSettings(s, store, formats));
  EXPECT_EQ(store.sections["Billing"]["vBudget"], "12,5");
  EXPECT_EQ(LoadBillingSettings(store, formats), s);

  // Replaces the whole section, so nothing of the saved values above can show through.
  store.sections["Billing"] = {{"iPeriodStartDay", "32"},
                               {"vBudget", "-3"},
                               {"iDataAllowanceMb", "lots"},
                               {"sAllowanceBytes", "Some"},
                               {"iTimeAllowanceMinutes", "60"}};
  BillingSettings expected;
  // A good value is still taken when its neighbours are damaged.
  expected.timeAllowanceMinutes = 60;
  std::vector<UnreadableSetting> unreadable;
  EXPECT_EQ(LoadBillingSettings(store, formats, &unreadable), expected);
  std::vector<std::string> keys;
  for (const UnreadableSetting& u : unreadable) keys.push_back(u.key);
  // The unknown word in sAllowanceBytes is missing here: it falls back to the default without
  // being reported. The order is part of the check.
  EXPECT_EQ(keys, (std::vector<std::string>{"iPeriodStartDay", "vBudget", "iDataAllowanceMb"}));

  // An allowance beyond what can be counted is no allowance, and is told.
  store.sections["Billing"] = {{"iDataAllowanceMb", "10000000000000"}, {"vBudget", "0,5"}};
  unreadable.clear();
  const BillingSettings huge = LoadBillingSettings(store, FixedRegionalFormats("."), &unreadable);
  // 10000000000000 MB would be 10^19 bytes, above the 64-bit limit of about 9.22 times 10^18, so
  // the result is no allowance and not a clipped number.
  EXPECT_EQ(huge.dataAllowanceBytes, std::nullopt);
  EXPECT_EQ(huge.budget, Money{5000});  // written under a comma locale, read under a point one
  ASSERT_EQ(unreadable.size(), 1u);
  EXPECT_EQ(unreadable[0].name, "Billing: data allowance");
}

}  // namespace
