// The hour-by-hour walk against a plain minute-by-minute pricing of the same
// connection, over many random tariffs, holidays, starts and lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "costs/CommCost.h"

namespace {

// The zone of a minute counted from 1899-12-30 00:00 (all the minutes here lie after it).
int Zone(const CostSettings& s, std::int64_t minute) {
  const std::int64_t day = minute / 1440;
  const CivilTime c = ToCivil(DateTime{day * kSecondsPerDay});
  const auto monthDay = static_cast<std::int16_t>(c.month * 100 + c.day);
  const bool holiday =
      std::find(s.holidays.days.begin(), s.holidays.days.end(), day) != s.holidays.days.end() ||
      std::find(s.holidays.yearly.begin(), s.holidays.yearly.end(), monthDay) != s.holidays.yearly.end();
  const int weekday = holiday ? s.holidays.ratesDay : static_cast<int>((day + 6) % 7) + 1;
  const std::int16_t code = s.commRateZones.At(weekday, static_cast<int>(minute / 60 % 24));
  return code == 2 || code == 3 ? code : 1;
}

Money Reference(const CostSettings& s, DateTime start, std::int32_t length) {
  const auto rate = [&s](int zone) { return Int128{s.commRates[static_cast<std::size_t>(zone)].units}; };
  const std::int64_t delay = s.commRateDelayMinutes;
  const CivilTime c = ToCivil(start);
  const std::int64_t first = start.seconds / 60;
  const std::int64_t minutes = length / 60;

  Int128 units = 0;
  std::int64_t spent = 0;  // minutes of the current zone-3 run at the default rate
  bool usedUp = false;
  // The connection is in its starting hour from its first second: a delay that is
  // over before it starts (a negative one) is settled there.
  if (Zone(s, first) == 3 && delay < 0) {
    units += (rate(1) - rate(3)) * delay;
    usedUp = true;
  }
  for (std::int64_t i = 0; i < minutes; ++i) {
    const int zone = Zone(s, first + i);
    if (zone != 3) {
      units += rate(zone);
      spent = 0;
      usedUp = false;
    } else if (!usedUp && spent < delay) {
      units += rate(1);
      ++spent;
    } else {
      if (!usedUp) units += (rate(1) - rate(3)) * (delay - spent);
      usedUp = true;
      units += rate(3);
    }
  }
  // The leftover seconds count in the hour where the minutes end, except that
  // minutes exactly filling the starting hour leave them in the starting hour.
  const std::int64_t secondsAt = minutes == 60 - c.minute ? first : first + minutes;
  const int zone = Zone(s, secondsAt);
  const Int128 secondsRate = zone != 3 ? rate(zone) : usedUp ? rate(3) : rate(1);
  const Int128 sixtieths = (units + s.commConnectCharge.units) * 60 + secondsRate * (length % 60);
  return Money{DivideRoundHalfEven(sixtieths, 60)};
}

class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
  }
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::mt19937_64 engine_;
};

void RandomZones(RateZoneTable& table, Random& random) {
  switch (random.Between(0, 4)) {
    case 0:  // any zone in any hour, now and then a code of a damaged store
      for (auto& code : table.codes)
        code = static_cast<std::int16_t>(random.OneIn(40) ? random.Between(-1, 9) : random.Between(1, 3));
      break;
    case 1:  // runs of a few hours
      for (std::size_t h = 0; h < table.codes.size();) {
        const auto zone = static_cast<std::int16_t>(random.Between(1, 3));
        for (auto n = random.Between(1, 12); n > 0 && h < table.codes.size(); --n) table.codes[h++] = zone;
      }
      break;
    case 2: table.codes.fill(3); break;
    case 3:  // zone 3 with a single other hour in the week
      table.codes.fill(3);
      table.codes[static_cast<std::size_t>(random.Between(0, 167))] = static_cast<std::int16_t>(random.Between(1, 2));
      break;
    default:
      table.codes.fill(1);
      for (int i = 0; i < 6; ++i) table.codes[static_cast<std::size_t>(random.Between(0, 167))] = 3;
  }
}

// Holidays around the start and along the connection, so that the walk crosses
// midnights into and out of them; now and then none, or a run of them.
void RandomHolidays(Holidays& holidays, Random& random, DateTime start, std::int32_t length) {
  holidays.ratesDay = static_cast<std::int16_t>(random.Between(1, 7));
  if (random.OneIn(4)) return;
  const std::int64_t first = DayNumber(start);
  const std::int64_t last = DayNumber(DateTime{start.seconds + length});
  for (auto n = random.Between(1, 3); n > 0; --n) holidays.Add(first + random.Between(-1, 1));
  for (auto n = random.Between(0, 8); n > 0; --n) holidays.Add(random.Between(first, last + 1));
  if (random.OneIn(5))
    for (auto day = random.Between(first, last), n = random.Between(2, 10); n > 0; --n) holidays.Add(day++);
  // Now and then one of every year, met once or several times along the way.
  if (random.OneIn(3)) {
    const CivilTime c = ToCivil(DateTime{random.Between(first - 1, last + 1) * kSecondsPerDay});
    holidays.AddYearly(static_cast<std::int16_t>(c.month * 100 + c.day));
  }
}

std::int16_t RandomDelay(Random& random) {
  switch (random.Between(0, 3)) {
    case 0: return static_cast<std::int16_t>(random.Between(-30, -1));
    case 1: return 0;
    case 2: return static_cast<std::int16_t>(random.Between(1, 90));
    default: return static_cast<std::int16_t>(random.Between(1, 32767));  // runs of weeks
  }
}

std::int32_t RandomLength(Random& random, const CivilTime& start) {
  const std::int64_t leftInHour = 60 - start.minute;
  switch (random.Between(0, 5)) {
    case 0: return static_cast<std::int32_t>(random.Between(0, 179));
    case 1: return static_cast<std::int32_t>(random.Between(0, 4 * 3600));
    case 2:  // minutes ending exactly at an hour's end
      return static_cast<std::int32_t>((leftInHour + 60 * random.Between(0, 3)) * 60 + random.Between(0, 59));
    case 3: return static_cast<std::int32_t>(random.Between(0, 3 * 24 * 3600));
    default: return static_cast<std::int32_t>(random.Between(0, 6 * 7 * 24 * 3600));
  }
}

TEST(CalcCommCost, AgreesWithMinuteByMinutePricing) {
  for (std::uint32_t seed = 1; seed <= 1500; ++seed) {
    Random random(seed);
    CostSettings s;
    RandomZones(s.commRateZones, random);
    for (int zone = 1; zone <= 3; ++zone)
      s.commRates[static_cast<std::size_t>(zone)] = Money{random.Between(-5000, 60000)};
    s.commRateDelayMinutes = RandomDelay(random);
    s.commConnectCharge = Money{random.Between(0, 20000)};
    const DateTime start{random.OneIn(5) ? random.Between(36000, 46000) * kSecondsPerDay + 3600 * random.Between(0, 23)
                                         : random.Between(32874, 47482) * kSecondsPerDay + random.Between(0, 86399)};
    const std::int32_t length = RandomLength(random, ToCivil(start));
    RandomHolidays(s.holidays, random, start, length);

    const auto cost = CalcCommCost(s, start, length);
    ASSERT_TRUE(cost);
    std::ostringstream what;
    what << "seed " << seed << ", start " << FormatIsoDateTime(start) << ", length " << length << ", delay "
         << s.commRateDelayMinutes << ", holidays " << FormatHolidayList(s.holidays) << " like day "
         << s.holidays.ratesDay;
    ASSERT_EQ(cost->units, Reference(s, start, length).units) << what.str();
  }
}

// A holiday of every year takes the holidays' zones on its day in any year, whatever
// weekday it falls on, and not on the day before.
TEST(CalcCommCost, HolidayOfEveryYearIsBilledSoInEachYear) {
  CostSettings s;
  for (int day = 1; day <= 7; ++day)
    for (int hour = 0; hour < 24; ++hour) s.commRateZones.At(day, hour) = day == 1 ? 2 : 1;
  s.commRates = {Money{0}, Money{1000}, Money{100}, Money{0}};
  s.holidays.ratesDay = 1;  // billed like Sunday
  s.holidays.AddYearly(1225);
  const auto hourFrom = [&s](int year, int month, int day) {
    return CalcCommCost(s, *MakeDateTime(year, month, day, 10, 0, 0), 3600)->units;
  };
  // 25 December 1998 is a Friday, 25 December 2024 a Wednesday.
  for (const int year : {1998, 2024}) {
    EXPECT_EQ(hourFrom(year, 12, 25), 60 * 100) << year;
    EXPECT_EQ(hourFrom(year, 12, 24), 60 * 1000) << year;
  }
}

}  // namespace
