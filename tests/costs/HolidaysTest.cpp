/*
 * Checks a holiday set built from dated days and from month-and-day entries that repeat each year.
 * Days are handled as day numbers, so the two Day helpers turn dates into them first. The tests
 * add, remove, format and parse entries, then ask which weekday's rates a day takes and which
 * holiday comes next.
 */
#include "costs/Holidays.h"

#include <gtest/gtest.h>

namespace {

// The date is dereferenced unchecked, so pass valid ISO dates.
std::int64_t Day(const char* iso) { return DayNumber(*ParseIsoDate(iso)); }

TEST(Holidays, StayInOrderOnceEach) {
  Holidays h;
  for (const char* iso : {"2000-01-01", "1999-12-25", "2000-01-01", "1999-12-26"}) h.Add(Day(iso));
  EXPECT_EQ(FormatHolidayList(h), "1999-12-25 1999-12-26 2000-01-01");
  h.Remove(Day("1999-12-26"));
  h.Remove(Day("1999-12-27"));  // not listed: nothing changes
  EXPECT_EQ(FormatHolidayList(h), "1999-12-25 2000-01-01");
  EXPECT_EQ(ParseHolidayList(FormatHolidayList(h)), h.days);
}

TEST(Holidays, TakeTheZonesOfTheirWeekdayAndFindTheNextOne) {
  Holidays h;
  h.Add(Day("1999-12-28"));  // a Tuesday
  // Weekdays count from Sunday as 1, so an ordinary Monday gives 2; a listed day gives ratesDay,
  // which is 1 at first.
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-27")), 2);
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-28")), 1);
  h.ratesDay = 7;
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-28")), 7);
  h.ratesDay = 9;  // only a damaged store holds it
  // A ratesDay outside the weekdays falls back to Sunday.
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-28")), 1);
  EXPECT_EQ(h.NextFrom(Day("1999-01-01")), Day("1999-12-28"));
  // The search includes the day it starts from.
  EXPECT_EQ(h.NextFrom(Day("1999-12-28")), Day("1999-12-28"));
  EXPECT_EQ(h.NextFrom(Day("1999-12-29")), std::nullopt);
}

std::int64_t Day(int y, int m, int d) { return DayNumber(*MakeDateTime(y, m, d, 0, 0, 0)); }

// "MM-DD" holidays count in every year; 29 February in leap years only.
TEST(YearlyHolidays, CountInEveryYearAndComeNextInOrder) {
  Holidays h;
  h.days = {Day(1999, 4, 5)};
  h.yearly = ParseYearlyHolidayList("1999-04-05 12-25, 02-29;01-01 13-01 02-30 12-25x");
  // An entry is stored as month * 100 + day, so 12-25 becomes 1225 and sorting the numbers sorts
  // the dates. The full date, the impossible days and "12-25x" are skipped without spoiling the
  // others.
  EXPECT_EQ(h.yearly, (std::vector<std::int16_t>{101, 229, 1225}));
  EXPECT_EQ(FormatHolidayList(h), "1999-04-05 01-01 02-29 12-25");
  for (const int year : {1998, 2024, 2100}) EXPECT_TRUE(h.Contains(Day(year, 12, 25))) << year;
  EXPECT_FALSE(h.Contains(Day(1999, 12, 24)));
  EXPECT_TRUE(h.Contains(Day(2000, 2, 29)));
  EXPECT_FALSE(h.Contains(Day(1999, 3, 1)));
  EXPECT_EQ(h.NextFrom(Day(1999, 3, 1)), Day(1999, 4, 5));
  EXPECT_EQ(h.NextFrom(Day(1999, 4, 6)), Day(1999, 12, 25));
  // With no entry left in the year, the search goes on into the next.
  EXPECT_EQ(h.NextFrom(Day(1999, 12, 26)), Day(2000, 1, 1));
  EXPECT_EQ(h.NextFrom(Day(2000, 1, 2)), Day(2000, 2, 29));
  EXPECT_EQ(h.NextFrom(Day(2000, 12, 25)), Day(2000, 12, 25));
  EXPECT_EQ(h.RatesDayOf(Day(2001, 1, 1)), 1);  // a Monday billed like Sunday
  // Dates stay dates: a dated list reads as before.
  EXPECT_EQ(ParseHolidayList("1999-04-05 12-25"), std::vector<std::int64_t>{Day(1999, 4, 5)});
  // Both parts need two digits.
  EXPECT_EQ(ParseYearlyHoliday("2-29"), std::nullopt);
}

}  // namespace
