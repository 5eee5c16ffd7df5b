/*
 * Tests how a day is assigned to its billing period and how periods follow each other. A period
 * runs from the start day to the day before the next start, both ends included. Where a month is
 * too short for the start day, its last day takes over, so the length varies with the calendar.
 * The table checks single days; the two tests after it walk from period to period and look for
 * gaps.
 */
#include "costs/BillingPeriod.h"

#include <gtest/gtest.h>

namespace {

// For start day 30, 28 February 2000 still belongs to the period from 30 January, because that
// leap year's February period begins on the 29th.
struct PeriodCase {
  CivilDay day;
  int startDay;
  CivilDay first, last;
  std::int64_t days;
};

class BillingPeriods : public testing::TestWithParam<PeriodCase> {};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Days, BillingPeriods, testing::Values(
    PeriodCase{{1999, 1, 1},   1, {1999, 1, 1},   {1999, 1, 31},  31},
    PeriodCase{{1999, 1, 31},  1, {1999, 1, 1},   {1999, 1, 31},  31},
    PeriodCase{{2000, 2, 29},  1, {2000, 2, 1},   {2000, 2, 29},  29},
    PeriodCase{{1999, 1, 15}, 15, {1999, 1, 15},  {1999, 2, 14},  31},
    PeriodCase{{1999, 1, 14}, 15, {1998, 12, 15}, {1999, 1, 14},  31},
    PeriodCase{{1999, 3, 1},  28, {1999, 2, 28},  {1999, 3, 27},  28},
    PeriodCase{{1999, 12, 31}, 28, {1999, 12, 28}, {2000, 1, 27}, 31},
    PeriodCase{{2000, 2, 27}, 28, {2000, 1, 28},  {2000, 2, 27},  31},
    // Days a month lacks fall back to its last day; 31 is the last day of every month.
    PeriodCase{{1999, 2, 27}, 29, {1999, 1, 29},  {1999, 2, 27},  30},
    PeriodCase{{1999, 2, 28}, 29, {1999, 2, 28},  {1999, 3, 28},  29},
    PeriodCase{{2000, 2, 29}, 29, {2000, 2, 29},  {2000, 3, 28},  29},
    PeriodCase{{2000, 2, 28}, 30, {2000, 1, 30},  {2000, 2, 28},  30},
    PeriodCase{{1999, 3, 1},  31, {1999, 2, 28},  {1999, 3, 30},  31},
    PeriodCase{{1999, 4, 29}, 31, {1999, 3, 31},  {1999, 4, 29},  30},
    PeriodCase{{1999, 4, 30}, 31, {1999, 4, 30},  {1999, 5, 30},  31},
    PeriodCase{{1999, 12, 31}, 31, {1999, 12, 31}, {2000, 1, 30}, 31}));
// clang-format on

TEST_P(BillingPeriods, HoldTheDayFromTheStartDayToTheDayBeforeItNextMonth) {
  const PeriodCase& c = GetParam();
  // The first and last hour of the day must give the same period, as the time of day plays no
  // part.
  for (int hour : {0, 23}) {
    const BillingPeriod p =
        BillingPeriodOf(*MakeDateTime(c.day.year, c.day.month, c.day.day, hour, 59, 59), c.startDay);
    EXPECT_EQ(p.first, c.first);
    EXPECT_EQ(p.last, c.last);
    EXPECT_EQ(DaysIn(p), c.days);
  }
}

TEST(BillingPeriod, NextFollowsWithoutGapOverTheYearsEnd) {
  BillingPeriod p = BillingPeriodOf(*MakeDateTime(1998, 11, 20, 0, 0, 0), 20);
  for (int i = 0; i < 14; ++i) {
    const BillingPeriod next = NextBillingPeriod(p, 20);
    // The last day is inclusive, so a difference of exactly 1 means neither a gap nor an overlap.
    EXPECT_EQ(DaysBetween(StartOfDay(p.last), StartOfDay(next.first)), 1);
    EXPECT_EQ(next.first.day, 20);
    p = next;
  }
  // Fourteen steps of one month from 20 November 1998 cross two year ends and arrive here.
  EXPECT_EQ(p.first, (CivilDay{2000, 1, 20}));
}

// The last day of each month, with no gap or overlap through a leap year.
TEST(BillingPeriod, TheLastDayOfTheMonthFollowsEveryMonthsLength) {
  BillingPeriod p = BillingPeriodOf(*MakeDateTime(1999, 12, 31, 0, 0, 0), 31);
  const int lastDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    // The start day is passed in again because the previous period cannot supply it: after a
    // period that began on 29 February, the next must begin on 31 March, not on the 29th.
    const BillingPeriod next = NextBillingPeriod(p, 31);
    EXPECT_EQ(DaysBetween(StartOfDay(p.last), StartOfDay(next.first)), 1);
    EXPECT_EQ(next.first, (CivilDay{2000, month, lastDays[month - 1]}));
    p = next;
  }
}

}  // namespace
