/*
 * Tests the billing settings on their two routes: through the texts of a form and through the
 * settings store. The form is strict and refuses the whole entry at a bad box, naming that box.
 * The store is lenient: a value it cannot use falls back to its default while the others are kept,
 * and unreadable numbers are listed for the caller. Both routes turn amounts into Money and refuse
 * a data allowance too large to count in bytes.
 */
#include <gtest/gtest.h>

#include "costs/BillingForm.h"
#include "costs/BillingSettingsStorage.h"
#include "costs/CostSettingsStorage.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"

namespace {

// The largest values accepted are those whose bytes or seconds still fit in 64 signed bits.
// 153722867280912930 minutes are 9223372036854775800 seconds, just below the limit of
// 9223372036854775807; one minute more passes it. In the same way 9223372036854 megabytes of
// 1000000 bytes fit, and 10000000000000 do not.
struct FormCase {
  const char* name;
  BillingTexts texts;
  std::optional<BillingBox> invalid;  // nothing: valid
};

class BillingFormCases : public testing::TestWithParam<FormCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, BillingFormCases, testing::Values(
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
    FormCase{"DataFraction",  {"1", "5", "1,5", ""},            BillingBox::DataAllowance},
    FormCase{"TimeNegative",  {"1", "", "", "-60"},             BillingBox::TimeAllowance},
    FormCase{"DataLargest",   {"1", "", "9223372036854", ""},   std::nullopt},
    FormCase{"DataTooLarge",  {"1", "", "10000000000000", ""},  BillingBox::DataAllowance},
    FormCase{"TimeLargest",   {"1", "", "", "153722867280912930"}, std::nullopt},
    FormCase{"TimeTooLarge",  {"1", "", "", "153722867280912931"}, BillingBox::TimeAllowance}),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_P(BillingFormCases, TakesValidTextsAndNamesTheFirstBadBox) {
  const FormCase& c = GetParam();
  // The comma is the decimal separator here, so "30,5" is a valid budget, while "1,5" is a
  // fraction and is refused for the day and the data allowance.
  const BillingTake take = TakeBillingTexts(c.texts, ",");
  // Settings are returned exactly when no box is bad, so a caller never gets partly filled
  // settings together with an error.
  ASSERT_EQ(take.settings.has_value(), !c.invalid);
  if (c.invalid) {
    EXPECT_EQ(take.invalidBox, *c.invalid);
    EXPECT_NE(std::string(take.message), "");
  }
}

TEST(BillingForm, ValuesRoundTripThroughTheTexts) {
  const BillingTake take = TakeBillingTexts({"15", "30,5", "500", "600", AllowanceBytes::Received}, ",");
  ASSERT_TRUE(take.settings);
  EXPECT_EQ(take.settings->periodStartDay, 15);
  // Money counts ten-thousandths, so 30,5 becomes 30.5 * 10000 = 305000 units.
  EXPECT_EQ(take.settings->budget, Money{305000});
  EXPECT_EQ(take.settings->dataAllowanceMegabytes, 500);
  EXPECT_EQ(take.settings->timeAllowanceMinutes, 600);
  EXPECT_EQ(take.settings->allowanceBytes, AllowanceBytes::Received);
  const BillingTexts texts = BillingFormTexts(*take.settings, ",");
  EXPECT_EQ(texts.budget, "30,5");
  EXPECT_EQ(texts.periodStartDay, "15");
  // 0 is no limit, and shows as an empty box.
  const BillingTake zero = TakeBillingTexts({"1", "0", "0", ""}, ",");
  ASSERT_TRUE(zero.settings);
  // A typed 0 must give the same settings as an empty box, or this comparison with the defaults
  // would fail.
  EXPECT_EQ(*zero.settings, BillingSettings{});
}

TEST(BillingForm, LastIsTheThirtyFirst) {
  const BillingTake take = TakeBillingTexts({"last", "", "", ""}, ".");
  ASSERT_TRUE(take.settings);
  // The word is kept as plain day 31, which the billing period cuts back to the last day of
  // shorter months, so no separate flag is needed.
  EXPECT_EQ(take.settings->periodStartDay, 31);
}

TEST(BillingSettingsStorage, AnOldSettingsFileReadsAsBefore) {
  MemorySettingsStore store;
  store.sections["Costs"] = {{"sVersion", "1.70"}, {"vAditionalConnectSeconds", "30"}, {"vServFlatMonth", "25"}};
  // A copy taken before loading, to show at the end that reading does not add the absent billing
  // section to the user's file.
  const auto before = store.sections;
  const FixedRegionalFormats formats(".");
  CostSettings settings;
  LoadSettings(settings, store, formats);
  EXPECT_EQ(settings.billing, BillingSettings{});
  EXPECT_EQ(settings.additionalConnectSeconds, 30);
  EXPECT_EQ(store.sections, before);  // nothing written
}

TEST(BillingSettingsStorage, SavedValuesLoadAgainAndDamagedOnesGiveDefaults) {
  MemorySettingsStore store;
  const FixedRegionalFormats formats(",");
  BillingSettings s;
  s.periodStartDay = 9;
  s.budget = Money{125000};
  s.dataAllowanceMegabytes = 2000;
  s.allowanceBytes = AllowanceBytes::Sent;
  s.timeAllowanceMinutes = 900;
  ASSERT_TRUE(SaveBillingSettings(s, store, formats));
  // 125000 units are 12.5, written with the decimal separator of the formats in use.
  EXPECT_EQ(store.sections["Billing"]["vBudget"], "12,5");
  EXPECT_EQ(LoadBillingSettings(store, formats), s);

  // The whole section is replaced, so a default found below cannot be a value left from the save
  // above.
  store.sections["Billing"] = {{"iPeriodStartDay", "32"},
                               {"vBudget", "-3"},
                               {"iDataAllowanceMb", "lots"},
                               {"sAllowanceBytes", "Some"},
                               {"iTimeAllowanceMinutes", "60"}};
  BillingSettings expected;
  // The one good entry must survive although the four before it are damaged: each key is judged by
  // itself.
  expected.timeAllowanceMinutes = 60;
  std::vector<UnreadableSetting> unreadable;
  EXPECT_EQ(LoadBillingSettings(store, formats, &unreadable), expected);
  std::vector<std::string> keys;
  for (const UnreadableSetting& u : unreadable) keys.push_back(u.key);
  // The unknown word in sAllowanceBytes also falls back to its default, but it is not reported;
  // just the three unreadable numbers are, in this order.
  EXPECT_EQ(keys, (std::vector<std::string>{"iPeriodStartDay", "vBudget", "iDataAllowanceMb"}));

  // An allowance beyond what can be counted is no allowance, and is told.
  store.sections["Billing"] = {{"iDataAllowanceMb", "10000000000000"}, {"vBudget", "0,5"}};
  // Emptied so that the count below covers the next load alone.
  unreadable.clear();
  const BillingSettings huge = LoadBillingSettings(store, FixedRegionalFormats("."), &unreadable);
  // 10000000000000 megabytes would be 10^19 bytes, above the signed 64-bit limit of about 9.22 *
  // 10^18, so the value is dropped instead of being cut to the largest one.
  EXPECT_EQ(huge.dataAllowanceMegabytes, std::nullopt);
  EXPECT_EQ(huge.budget, Money{5000});  // written under a comma locale, read under a point one
  ASSERT_EQ(unreadable.size(), 1u);
  // The report carries a readable name besides the key, so a message can tell the user which
  // setting was ignored.
  EXPECT_EQ(unreadable[0].name, "Billing: data allowance");
}

}  // namespace
