/*
 * Checks date-times that are held as whole seconds from 1899-12-30 00:00:00 and converted to and
 * from fields, ISO text and doubles that count days. The range runs from year 100 to year 9999,
 * and input that falls outside it or names no real day gives an empty result. Doubles before the
 * epoch are the hard case: their whole part counts days backwards, but their fraction still counts
 * forwards from midnight, while the seconds simply run on below zero. Fixed cases cover the edges,
 * and random ones are compared with nearbyint and snprintf.
 */
#include "types/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

TEST(DateTime, EpochAndWeekday) {
  const auto epoch = MakeDateTime(1899, 12, 30, 0, 0, 0);
  ASSERT_TRUE(epoch);
  EXPECT_EQ(epoch->seconds, 0);
  // Weekdays count from Sunday as 1, so the Monday below is 2.
  EXPECT_EQ(Weekday(*epoch), 7);  // Saturday
  const auto monday = MakeDateTime(1998, 3, 2, 10, 15, 0);
  EXPECT_EQ(Weekday(*monday), 2);
  EXPECT_EQ(FormatIsoDateTime(*monday), "1998-03-02 10:15:00");
}

TEST(DateTime, RejectsImpossibleFields) {
  EXPECT_FALSE(MakeDateTime(1998, 13, 1, 0, 0, 0));
  // 1998 is no leap year; 2000 is one, although it ends a century, because it divides by 400.
  EXPECT_FALSE(MakeDateTime(1998, 2, 29, 0, 0, 0));
  EXPECT_TRUE(MakeDateTime(2000, 2, 29, 0, 0, 0));
  EXPECT_FALSE(MakeDateTime(1998, 1, 1, 24, 0, 0));
  EXPECT_FALSE(MakeDateTime(1998, 1, 1, 0, 75, 0));
  EXPECT_FALSE(MakeDateTime(99, 12, 31, 0, 0, 0));
  EXPECT_FALSE(MakeDateTime(10000, 1, 1, 0, 0, 0));
}

// -1.25 is day -1 plus a quarter of a day, 1899-12-29 06:00, which is -64800 seconds. Multiplying
// -1.25 by 86400 would give -108000, a different time.
TEST(DateTime, DoubleRoundTripIncludingDatesBefore1899) {
  for (auto [y, mo, d, h, mi, s] : {std::tuple{1998, 3, 1, 10, 0, 0},
                                    {1899, 12, 29, 6, 0, 0},
                                    {100, 1, 1, 0, 0, 0},
                                    {9999, 12, 31, 23, 59, 59},
                                    {1850, 6, 15, 13, 45, 7}}) {
    const DateTime t = *MakeDateTime(y, mo, d, h, mi, s);
    const auto back = DateTimeFromDouble(DateTimeToDouble(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->seconds, t.seconds) << FormatIsoDateTime(t);
  }
  // The fraction is the time of day also for negative days.
  EXPECT_EQ(FormatIsoDateTime(*DateTimeFromDouble(-1.25)), "1899-12-29 06:00:00");
  EXPECT_EQ(FormatIsoDateTime(*DateTimeFromDouble(35855.5)), "1998-03-01 12:00:00");
}

TEST(DateTime, DoublesThatAreNoDateTimes) {
  EXPECT_FALSE(DateTimeFromDouble(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(DateTimeFromDouble(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(DateTimeFromDouble(-1e300));
  EXPECT_FALSE(DateTimeFromDouble(2958466.0));  // year 10000
  EXPECT_FALSE(DateTimeFromDouble(-657435.0));  // before year 100
}

TEST(DateTime, RoundsToNearestSecond) {
  const double tenOClock = 35855.0 + 10.0 / 24;
  EXPECT_EQ(FormatIsoDateTime(*DateTimeFromDouble(tenOClock + 0.4 / 86400)), "1998-03-01 10:00:00");
  EXPECT_EQ(FormatIsoDateTime(*DateTimeFromDouble(tenOClock + 0.6 / 86400)), "1998-03-01 10:00:01");
  // Less than 0.00001 seconds short of midnight, so rounding has to carry into the next day.
  EXPECT_EQ(FormatIsoDateTime(*DateTimeFromDouble(35855.0 + 0.9999999999)), "1998-03-02 00:00:00");
}

// From day 0 on, the seconds are plainly days times 86400. nearbyint settles ties to the even
// second under the default rounding mode: 0.5 becomes 0 and 1.5 becomes 2.
TEST(DateTime, RoundsAsNearbyintDoesForEveryDoubleFrom1899) {
  // Halves of a second, which tie, and doubles just either side of them, beside random ones.
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> anyDay(0.0, 2958465.0);
  // Counts half seconds up to the start of the last day; LL is needed, as the product passes 32
  // bits.
  std::uniform_int_distribution<std::int64_t> anyHalf(0, 2 * 2958465LL * 86400);
  for (int i = 0; i < 200000; ++i) {
    const double half = static_cast<double>(anyHalf(random)) / 2;
    for (const double days :
         {anyDay(random), half / 86400, std::nextafter(half / 86400, 0.0), std::nextafter(half / 86400, 1e9)}) {
      const auto t = DateTimeFromDouble(days);
      ASSERT_TRUE(t) << days;
      ASSERT_EQ(t->seconds, static_cast<std::int64_t>(std::nearbyint(days * 86400))) << days;
    }
  }
}

TEST(DateTime, DoublesAtTheEdgesOfTheRange) {
  const std::pair<double, const char*> cases[] = {
      {2958465.99998, "9999-12-31 23:59:58"},
      {2958465.999994, "9999-12-31 23:59:59"},
      {2958465.9999999, nullptr},      // rounds up into the year 10000
      {-0.25, "1899-12-30 06:00:00"},  // a negative fraction of day zero is still its time of day
      {-657434.0, "0100-01-01 00:00:00"},
      {-657434.5, "0100-01-01 12:00:00"},
      {-657434.99999, "0100-01-01 23:59:59"},
      {-1.0000001, "1899-12-29 00:00:00"},
  };
  // A null text means that no date-time may come back. For -657434.99999 the fraction gives
  // 0.99999 times 86400, or 86399.1 seconds, hence 23:59:59 on the first day of the range.
  for (const auto& [days, expected] : cases) {
    const auto t = DateTimeFromDouble(days);
    if (!expected) {
      EXPECT_FALSE(t) << days;
    } else {
      ASSERT_TRUE(t) << days;
      EXPECT_EQ(FormatIsoDateTime(*t), expected) << days;
    }
  }
}

// The form is strict: four, two and two digits joined by hyphens, nothing before or after them,
// and a day that exists.
TEST(DateTime, IsoDatesAreDaysThatExist) {
  const std::pair<const char*, const char*> cases[] = {
      {"1999-12-25", "1999-12-25 00:00:00"},
      {"2000-02-29", "2000-02-29 00:00:00"},
      {"1899-12-29", "1899-12-29 00:00:00"},
      {"1999-02-30", nullptr},
      {"1999-02-29", nullptr},
      {"1999-13-01", nullptr},
      {"1999-00-10", nullptr},
      {"1999-1-10", nullptr},
      {"1999-01-10 ", nullptr},
      {"1999/01/10", nullptr},
      {"0099-01-01", nullptr},
      {"", nullptr},
      {"+999-01-01", nullptr},
      {"1999-01-1x", nullptr},
  };
  for (const auto& [text, expected] : cases) {
    const auto date = ParseIsoDate(text);
    EXPECT_EQ(date ? FormatIsoDateTime(*date) : "none", expected ? expected : "none") << text;
    if (date) {
      EXPECT_EQ(FormatIsoDate(*date), text);
    }
  }
}

TEST(DateTime, DayNumbersCountDownBefore1899) {
  EXPECT_EQ(DayNumber(DateTime{0}), 0);
  EXPECT_EQ(DayNumber(DateTime{kSecondsPerDay - 1}), 0);
  // The second before the epoch already belongs to day -1; a division that truncates toward zero
  // would say 0.
  EXPECT_EQ(DayNumber(DateTime{-1}), -1);
  EXPECT_EQ(DayNumber(*MakeDateTime(1899, 12, 31, 23, 59, 59)), 1);
}

TEST(DateTime, IsoTextOfEveryTimeAsPrintfWroteIt) {
  // The first and last second of the range, and random ones between.
  std::vector<DateTime> times = {*MakeDateTime(100, 1, 1, 0, 0, 0), *MakeDateTime(9999, 12, 31, 23, 59, 59),
                                 *MakeDateTime(999, 9, 9, 9, 9, 9), DateTime{0}, DateTime{-1}};
  std::mt19937_64 random(8);
  // The bounds are the first two entries of the list above, so those must stay in front.
  std::uniform_int_distribution<std::int64_t> anySecond(times[0].seconds, times[1].seconds);
  for (int i = 0; i < 20000; ++i) times.push_back(DateTime{anySecond(random)});
  for (const DateTime t : times) {
    const CivilTime c = ToCivil(t);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    ASSERT_EQ(FormatIsoDateTime(t), expected) << t.seconds;
  }
}
