#include "costs/BillingPeriod.h"

#include <gtest/gtest.h>

namespace {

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
    PeriodCase{{2000, 2, 27}, 28, {2000, 1, 28},  {2000, 2, 27},  31}));
// clang-format on

TEST_P(BillingPeriods, HoldTheDayFromTheStartDayToTheDayBeforeItNextMonth) {
  const PeriodCase& c = GetParam();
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
    EXPECT_EQ(DaysBetween(StartOfDay(p.last), StartOfDay(next.first)), 1);
    EXPECT_EQ(next.first.day, 20);
    p = next;
  }
  EXPECT_EQ(p.first, (CivilDay{2000, 1, 20}));
}

}  // namespace
