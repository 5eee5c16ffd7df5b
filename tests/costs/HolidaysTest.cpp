#include "costs/Holidays.h"

#include <gtest/gtest.h>

namespace {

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
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-27")), 2);
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-28")), 1);
  h.ratesDay = 7;
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-28")), 7);
  h.ratesDay = 9;  // only a damaged store holds it
  EXPECT_EQ(h.RatesDayOf(Day("1999-12-28")), 1);
  EXPECT_EQ(h.NextFrom(Day("1999-01-01")), Day("1999-12-28"));
  EXPECT_EQ(h.NextFrom(Day("1999-12-28")), Day("1999-12-28"));
  EXPECT_EQ(h.NextFrom(Day("1999-12-29")), std::nullopt);
}

}  // namespace
