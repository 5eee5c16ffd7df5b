/*
 * Checks the form of connection charges: settings become box texts, a RateTable holds the week's
 * zones, and TakeCommCosts puts both back into the settings. Taking goes field by field in a fixed
 * order, on/off, connection charge, delay, rates 1 to 3, then zones and holidays, and stops at the
 * first bad text with what came before it kept. A typed holiday that does not exist is found
 * before any of this and changes nothing. The cases start from the same loaded settings and
 * compare the whole object.
 */
#include "settings/CommCostsBoxTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace {

CostSettings Loaded() {
  CostSettings s;
  s.commCostsOn = true;
  s.commConnectCharge = Money{1000};
  s.commRates = {Money{}, Money{1000}, Money{2500}, Money{500}};
  s.commRateDelayMinutes = 5;
  s.commRateZones.codes.fill(1);
  // One differing cell in the last hour of day 7, so that a copy that stops early is noticed.
  s.commRateZones.At(7, 23) = 3;
  return s;
}

TEST(CommCostsBoxTexts, ShowsTheSettingsInTheirShortestRegionalForm) {
  CostSettings s = Loaded();
  s.commRates[3] = Money{12345};
  s.commRateDelayMinutes = -2;
  const CommCostsBoxTexts form = CommCostsBoxTextsOf(s, ",");
  // Amounts drop trailing zeros: 1000 ten-thousandths show as 0,1 and 12345 as 1,2345. Rate 0 has
  // no box.
  EXPECT_EQ(form, (CommCostsBoxTexts{true, "0,1", {"0,1", "0,25", "1,2345"}, "-2", {}, ""}));
}

TEST(CommCostsBoxTexts, LoadRateTableCopiesEveryHourOfTheWeek) {
  CostSettings s = Loaded();
  s.commRateZones.At(2, 8) = 2;
  RateTable rates;
  LoadRateTable(rates, s.commRateZones);
  // Days run from 1 to 7 and hours from 0 to 23; GetHourDaySetting takes the hour first, At takes
  // the day first.
  for (std::int16_t day = 1; day <= 7; ++day)
    for (std::int16_t hour = 0; hour < 24; ++hour)
      ASSERT_EQ(rates.GetHourDaySetting(hour, day), s.commRateZones.At(day, hour)) << day << " " << hour;
}

struct TakeCase {
  const char* name;
  CommCostsBoxTexts form;
  std::optional<CommField> failed;
  // Applied to fresh loaded settings, so it names just the fields expected to change; the rest
  // must stay as loaded.
  std::function<void(CostSettings&)> taken;  // what the settings look like afterwards
};

class TakeCommCostsCases : public testing::TestWithParam<TakeCase> {};

TEST_P(TakeCommCostsCases, TakesInOrderUpToTheFirstTextThatIsNoNumber) {
  const TakeCase& c = GetParam();
  RateTable rates;
  LoadRateTable(rates, Loaded().commRateZones);
  // Arguments are hour, day, zone. The two edits must match TakeTable, which repeats them for the
  // expected settings.
  rates.SetData(8, 2, 2);
  rates.SetData(23, 7, 1);

  CostSettings settings = Loaded();
  EXPECT_EQ(TakeCommCosts(c.form, rates, settings, "."), c.failed) << c.name;
  CostSettings expected = Loaded();
  c.taken(expected);
  EXPECT_EQ(settings, expected) << c.name;
}

Holidays Listed(std::initializer_list<const char*> dates, std::int16_t ratesDay) {
  Holidays h;
  // The result is read without a check, so the dates given here must exist.
  for (const char* date : dates) h.Add(*HolidayOf(date));
  h.ratesDay = ratesDay;
  return h;
}

void TakeTable(CostSettings& s) {
  s.commRateZones.At(2, 8) = 2;
  s.commRateZones.At(7, 23) = 1;
}

// 40000 is refused as a delay because it is above 32767, the largest signed 16-bit number.
INSTANTIATE_TEST_SUITE_P(
    Forms, TakeCommCostsCases,
    testing::Values(TakeCase{"all valid",
                             {false, "0.5", {"0.2", "-0.3", "0.05"}, "10", {}, ""},
                             std::nullopt,
                             [](CostSettings& s) {
                               s.commCostsOn = false;
                               s.commConnectCharge = Money{5000};
                               s.commRateDelayMinutes = 10;
                               s.commRates = {Money{}, Money{2000}, Money{-3000}, Money{500}};
                               TakeTable(s);
                             }},
                    TakeCase{"letters in the second rate",
                             {false, "0.5", {"0.2", "abc", "0.07"}, "10", {}, ""},
                             CommField::Rate2,
                             [](CostSettings& s) {
                               s.commCostsOn = false;
                               s.commConnectCharge = Money{5000};
                               s.commRateDelayMinutes = 10;
                               // Rate 3 reads 0.07 but stays at 0.05, since taking stopped at rate
                               // 2; the edited zones are not taken either.
                               s.commRates[1] = Money{2000};
                             }},
                    TakeCase{"empty charge per connection",
                             {false, "", {"0.2", "0.3", "0.07"}, "10", {}, ""},
                             CommField::ComCon,
                             [](CostSettings& s) { s.commCostsOn = false; }},
                    TakeCase{"delay beyond 16 bits",
                             {true, "0.5", {"0.2", "0.3", "0.07"}, "40000", {}, ""},
                             CommField::Delay,
                             [](CostSettings& s) { s.commConnectCharge = Money{5000}; }},
                    TakeCase{"last rate with the other separator",
                             {true, "1", {"0.2", "0.3", "0,07"}, "-3", {}, ""},
                             CommField::Rate3,
                             [](CostSettings& s) {
                               s.commConnectCharge = Money{10000};
                               s.commRateDelayMinutes = -3;
                               s.commRates[1] = Money{2000};
                               s.commRates[2] = Money{3000};
                             }},
                    TakeCase{"holidays with a typed one",
                             {true, "0.1", {"0.1", "0.25", "0.05"}, "5", Listed({"2000-01-01"}, 7), "1999-12-25"},
                             std::nullopt,
                             [](CostSettings& s) {
                               TakeTable(s);
                               // The typed date is added to the listed one; being earlier, it must
                               // come out in the same place as if it had been added first.
                               s.holidays = Listed({"1999-12-25", "2000-01-01"}, 7);
                             }},
                    TakeCase{"a typed holiday that does not exist takes nothing",
                             {false, "0.5", {"0.2", "0.3", "0.07"}, "10", Listed({"2000-01-01"}, 7), "1999-02-30"},
                             CommField::HolidayDate,
                             [](CostSettings&) {}},
                    TakeCase{"a half minute of delay rounds to even",
                             {true, "0.1", {"0.1", "0.25", "0.05"}, "2.5", {}, ""},
                             std::nullopt,
                             [](CostSettings& s) {
                               s.commRateDelayMinutes = 2;
                               TakeTable(s);
                             }}),
    [](const testing::TestParamInfo<TakeCase>& info) {
      std::string name = info.param.name;
      // Test names may not hold spaces, so "all valid" becomes all_valid. The cast is there
      // because std::isalnum is undefined for negative char values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
