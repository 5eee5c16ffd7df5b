// Each limit of the billing period looked ahead: left per day and the day it runs out.
#include "views/PeriodLimits.h"

#include <gtest/gtest.h>

#include "platform/FixedRegionalFormats.h"

namespace {

// Day 10 of November's 30 days: 20 days left after today, 21 with it.
PeriodForecast TenthOfNovember() {
  PeriodForecast f;
  f.period = BillingPeriod{CivilDay{2026, 11, 1}, CivilDay{2026, 11, 30}};
  f.daysInPeriod = 30;
  f.daysElapsed = 10;
  f.daysLeft = 20;
  f.transmitted = 300000000;
  f.received = 500000000;
  f.usageSeconds = 12000;
  f.sessionCosts = Money{60000};  // 6.00
  f.flatCharge = Money{250000};   // 25.00
  return f;
}

struct LookCase {
  const char* name;
  UsageLimit limit;
  BillingSettings settings;
  std::int64_t used, leftPerDay;
  std::optional<CivilDay> runsOut;
};

BillingSettings Data(std::int64_t bytes, AllowanceBytes counted) {
  BillingSettings s;
  s.dataAllowanceBytes = bytes;
  s.allowanceBytes = counted;
  return s;
}
BillingSettings Time(std::int64_t minutes) {
  BillingSettings s;
  s.timeAllowanceMinutes = minutes;
  return s;
}
BillingSettings Budget(std::int64_t units) {
  BillingSettings s;
  s.budget = Money{units};
  return s;
}

class LookAhead : public testing::TestWithParam<LookCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Limits, LookAhead, testing::Values(
    // 800 MB in 10 days: 80 MB a day passes 2 GB on day ceil(2000 / 80) = 25; (2000 - 800) MB / 21 days.
    LookCase{"DataBothWays", UsageLimit::Data, Data(2000000000, AllowanceBytes::Both),
             800000000, 57142857, CivilDay{2026, 11, 25}},
    // Sent only: 300 MB, 900 MB by the end, under 2 GB; 1700 MB / 21.
    LookCase{"DataSent", UsageLimit::Data, Data(2000000000, AllowanceBytes::Sent),
             300000000, 80952380, std::nullopt},
    // 200 minutes, exactly 600 by the end: the projection reaches the limit but does not pass it.
    LookCase{"TimeOnTheLimit", UsageLimit::Time, Time(600), 12000, 1142, std::nullopt},
    // One minute more than the projection: (36060 - 12000) s / 21.
    LookCase{"TimeUnder", UsageLimit::Time, Time(601), 12000, 1145, std::nullopt},
    // 600 minutes projected pass 599 on day ceil(599 * 60 * 10 / 12000) = 30, the last.
    LookCase{"TimeLastDay", UsageLimit::Time, Time(599), 12000, 1140, CivilDay{2026, 11, 30}},
    // 25.00 flat and 6.00 of calls: 43.00 projected; 40.00 is reached on day
    // ceil((40 - 25) / 6 * 10) = 25. Left: (40 - 31) / 21 = 0.428571.. rounded down.
    LookCase{"BudgetWithTheFlatChargeOnce", UsageLimit::Budget, Budget(400000), 310000, 4285, CivilDay{2026, 11, 25}},
    // Reached: nothing left, no day to run out on.
    LookCase{"BudgetReached", UsageLimit::Budget, Budget(310000), 310000, 0, std::nullopt},
    LookCase{"DataPast", UsageLimit::Data, Data(700000000, AllowanceBytes::Both), 800000000, 0, std::nullopt}),
    [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_P(LookAhead, LeftPerDayAndTheDayItRunsOut) {
  const LookCase& c = GetParam();
  const std::vector<PeriodLimit> limits = MeasurePeriodLimits(TenthOfNovember(), c.settings);
  ASSERT_EQ(limits.size(), 1u);
  EXPECT_EQ(limits[0].limit, c.limit);
  EXPECT_EQ(limits[0].used, c.used);
  EXPECT_EQ(limits[0].leftPerDay, c.leftPerDay);
  EXPECT_EQ(limits[0].runsOut, c.runsOut);
}

// On the period's last day what is left is that day's; nothing used runs out never.
TEST(LookAhead, LastDayAndNothingUsed) {
  PeriodForecast f = TenthOfNovember();
  f.daysElapsed = 30;
  f.daysLeft = 0;
  const std::vector<PeriodLimit> last = MeasurePeriodLimits(f, Data(2000000000, AllowanceBytes::Both));
  EXPECT_EQ(last[0].leftPerDay, 1200000000);
  EXPECT_EQ(last[0].runsOut, std::nullopt);
  f = TenthOfNovember();
  f.usageSeconds = 0;
  EXPECT_EQ(MeasurePeriodLimits(f, Time(1))[0].runsOut, std::nullopt);
  EXPECT_TRUE(MeasurePeriodLimits(f, BillingSettings{}).empty());
}

TEST(LookAhead, TheStatisticsPageSpeaksTheAllowancesUnit) {
  PeriodForecast f = TenthOfNovember();
  const FixedRegionalFormats comma(",");
  ForecastTexts t = ShowForecast(f, comma);
  EXPECT_EQ(t.megabytes, "800,0 MB");
  EXPECT_EQ((std::vector<std::string>{t.minutesLeftPerDay, t.dataLeftPerDay, t.budgetLeftPerDay}),
            (std::vector<std::string>{"no limit", "no limit", "no limit"}));
  f.billing.dataAllowanceBytes = 2000000000;
  f.billing.dataAllowanceUnit = DataUnit::Gigabytes;
  f.billing.timeAllowanceMinutes = 600;
  f.billing.budget = Money{400000};
  t = ShowForecast(f, comma);
  EXPECT_EQ(t.megabytes, "0,80 GB");
  EXPECT_EQ(t.projectedMegabytes, "2,40 GB");
  EXPECT_EQ(t.dataLeftPerDay, "0,06 GB");    // 57142857 bytes
  EXPECT_EQ(t.minutesLeftPerDay, "19 min");  // 1142 s
  EXPECT_EQ(t.budgetLeftPerDay, "0,43");     // 0.4285
  f.billing.dataAllowanceUnit = DataUnit::Mebibytes;
  t = ShowForecast(f, comma);
  EXPECT_EQ(t.megabytes, "762,9 MiB");
  EXPECT_EQ(t.dataLeftPerDay, "54,5 MiB");
}

}  // namespace
