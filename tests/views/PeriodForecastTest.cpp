/*
 * Sums the sessions of a billing period up to a given moment and projects the daily average to the
 * period's end, then checks the figures and the texts made from them. The fixture's table
 * surrounds a period starting on the 15th, and its tests differ in the moment they take as now.
 * The flat charge is not projected but added once.
 */
#include "views/PeriodForecast.h"

#include <gtest/gtest.h>

#include "tests/views/ViewsFixture.h"

namespace {

struct Forecast : ::testing::Test {
  FixedRegionalFormats formats{"."};
  CostSettings settings;
  SessionTable table;
  void SetUp() override {
    settings.billing.periodStartDay = 15;
    settings.servFlatMonthCharge.amount = Money{250000};
    // The first session starts an hour before the period and the last an hour after the noon used
    // below; their 9.00 and 7.00 would show up in any sum that took them in.
    table = {Session(1999, 1, 14, 23, 0, 0, 6000, Money{90000}),  // the period before
             Session(1999, 1, 15, 0, 0, 0, 600, Money{10000}, Money{5000}),
             Session(1999, 1, 20, 10, 0, 0, 1200, Money{20000}),
             Session(1999, 1, 24, 13, 0, 0, 60, Money{70000})};  // after now
    table[1].transmitted = 1000000;
    table[2].received = 2500000;
  }
};

TEST_F(Forecast, SumsThePeriodSoFarAndProjectsTheDailyAverageToItsEnd) {
  // Day 10 of the 31 days from 15 January to 14 February.
  const PeriodForecast f = ForecastPeriod(table, settings, *MakeDateTime(1999, 1, 24, 12, 0, 0));
  EXPECT_EQ(f.period.first, (CivilDay{1999, 1, 15}));
  EXPECT_EQ(f.period.last, (CivilDay{1999, 2, 14}));
  EXPECT_EQ(f.daysInPeriod, 31);
  // Today counts as a full day: 24 - 15 + 1 = 10, which leaves 31 - 10 = 21.
  EXPECT_EQ(f.daysElapsed, 10);
  EXPECT_EQ(f.daysLeft, 21);
  EXPECT_EQ(f.usageSeconds, 1800);
  EXPECT_EQ(f.transmitted, 1000000);
  EXPECT_EQ(f.received, 2500000);
  EXPECT_EQ(f.CostSoFar(), Money{285000});      // 3.50 of sessions and the flat 25.00
  EXPECT_EQ(f.ProjectedSeconds(), 5580);        // 1800 / 10 * 31
  EXPECT_EQ(f.ProjectedCost(), Money{358500});  // 3.50 / 10 * 31 = 10.85, and the flat 25.00 once

  const ForecastTexts t = ShowForecast(f, formats);
  const std::vector<std::string> texts = {t.period,           t.usageMinutes,       t.megabytes,      t.costs,
                                          t.projectedMinutes, t.projectedMegabytes, t.projectedCosts, t.daysLeft};
  EXPECT_EQ(texts, (std::vector<std::string>{"1999-01-15 - 1999-02-14", "30 min", "3.5 MB", "28.50", "93 min",
                                             "10.8 MB", "35.85", "21"}));  // 10.85 MB, halves to even
}

TEST_F(Forecast, FirstAndLastDayOfThePeriod) {
  PeriodForecast f = ForecastPeriod(table, settings, *MakeDateTime(1999, 1, 15, 0, 30, 0));
  // Half an hour into the period is already day 1, so the average has a day to divide by.
  EXPECT_EQ(f.daysElapsed, 1);
  EXPECT_EQ(f.daysLeft, 30);
  EXPECT_EQ(f.usageSeconds, 600);
  EXPECT_EQ(f.ProjectedSeconds(), 600 * 31);
  f = ForecastPeriod(table, settings, *MakeDateTime(1999, 2, 14, 23, 59, 59));
  EXPECT_EQ(f.daysElapsed, 31);
  EXPECT_EQ(f.daysLeft, 0);
  // 31 of 31 days have passed, so the projection adds nothing to the usage.
  EXPECT_EQ(f.ProjectedSeconds(), f.usageSeconds);
  // The next period starts empty, with its flat charge.
  f = ForecastPeriod(table, settings, *MakeDateTime(1999, 2, 15, 8, 0, 0));
  EXPECT_EQ(f.usageSeconds, 0);
  EXPECT_EQ(f.CostSoFar(), Money{250000});
  // No usage projects to 0, which leaves the flat charge alone.
  EXPECT_EQ(f.ProjectedCost(), Money{250000});
}

TEST(MegabytesText, OneDecimalWithTheLocalesSeparator) {
  const FixedRegionalFormats comma(",");
  EXPECT_EQ(MegabytesText(0, comma), "0,0 MB");
  EXPECT_EQ(MegabytesText(1250000, comma), "1,2 MB");  // halves to even
  // 1.35 is a half too, but here the even digit is the upper one.
  EXPECT_EQ(MegabytesText(1350000, comma), "1,4 MB");
  EXPECT_EQ(MegabytesText(-2500000, comma), "-2,5 MB");
}

}  // namespace
