/*
 * Converts times between whole seconds counted from 1899-12-30, calendar fields, day-based doubles
 * and ISO text. Calendar work goes through day numbers relative to 1970, shifted by kEpochDays,
 * and days are split from the time of day with FloorDiv so that times before the epoch work too.
 * Input from fields, text or doubles is checked against the years 100 to 9999 and yields nullopt
 * outside them, whereas the formatting and conversion functions expect a valid time.
 */
#include "types/DateTime.h"

#include <cmath>
#include <utility>

#include "types/ZeroPadded.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula regular.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years, so yoe stays within 0 to
  // 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: March gives month index 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil, with the same years starting in March.
constexpr void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections remove the leap days already passed, so the last day of a leap year does not
  // spill into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February move back to the calendar year they belong to.
  y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

constexpr std::int64_t kEpochDays = DaysFromCivil(1899, 12, 30);
constexpr std::int64_t kMinSeconds = (DaysFromCivil(100, 1, 1) - kEpochDays) * kSecondsPerDay;
// The last second of 9999-12-31; both bounds are inclusive.
constexpr std::int64_t kMaxSeconds = (DaysFromCivil(10000, 1, 1) - kEpochDays) * kSecondsPerDay - 1;

constexpr bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// nearbyint in the default rounding mode (to nearest, ties to even) for 0 <= x < 2^51,
// without the library call: adding 1.5 * 2^52 leaves no bits below the unit, and the
// addition rounds exactly as nearbyint does. Every record of a session log comes here.
double RoundSmallNonNegative(double x) {
  // Needs strict floating-point rules: an option that lets the compiler reorder arithmetic could
  // cancel the two steps and leave x unrounded.
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  return (x + kShift) - kShift;
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

// Rounds towards negative infinity where / rounds towards zero: -1 / 86400 is 0, but this gives
// -1. b must not be 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Impossible fields are rejected, not carried over, so 30 February and second 60 give nullopt. The
// month is tested before DaysInMonth uses it as an index.
std::optional<DateTime> MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays;
  return DateTime{days * kSecondsPerDay + hour * 3600 + minute * 60 + second};
}

bool IsValidDateTime(DateTime t) { return t.seconds >= kMinSeconds && t.seconds <= kMaxSeconds; }

CivilTime ToCivil(DateTime t) {
  CivilTime c;
  const std::int64_t days = FloorDiv(t.seconds, kSecondsPerDay);
  // Never negative, thanks to the floored day: -1 second becomes day -1 with 86399 left,
  // 1899-12-29 23:59:59.
  const std::int64_t tod = t.seconds - days * kSecondsPerDay;
  CivilFromDays(days + kEpochDays, c.year, c.month, c.day);
  c.hour = static_cast<int>(tod / 3600);
  c.minute = static_cast<int>(tod / 60 % 60);
  c.second = static_cast<int>(tod % 60);
  c.weekday = Weekday(t);
  return c;
}

int Weekday(DateTime t) {
  // 1899-12-30 was a Saturday (7).
  const std::int64_t days = FloorDiv(t.seconds, kSecondsPerDay);
  // Runs from 1 for Sunday to 7 for Saturday. The second % 7 keeps days before the epoch in range:
  // day -1 gives 5 + 1 = 6, a Friday.
  return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

std::optional<DateTime> DateTimeFromDouble(double days) {
  // 2958466 is the day number of 10000-01-01.
  if (days >= 0.0 && days < 2958466.0) {
    // From 1899-12-30 on the double is linear in time; the common case takes this path.
    const DateTime t{static_cast<std::int64_t>(RoundSmallNonNegative(days * kSecondsPerDay))};
    if (t.seconds > kMaxSeconds) return std::nullopt;  // the last second of 9999 rounded up
    return t;
  }
  // Written as a negated range because NaN fails every comparison. The bound is loose and only
  // keeps the casts in range; IsValidDateTime applies the exact limit.
  if (!(days > -700000.0 && days < 0.0)) return std::nullopt;  // NaN, infinities, far away
  // Before 1899-12-30 the fraction is still the time of day: -1.25 is 1899-12-29 06:00.
  const double whole = std::trunc(days);
  // For -1.25, whole is -1 and fraction 0.25, or 21600 s. Values between -1 and 0 fall on day 0,
  // so -0.5 and 0.5 both mean noon on 1899-12-30.
  const double fraction = whole - days;
  const auto tod = static_cast<std::int64_t>(std::nearbyint(fraction * kSecondsPerDay));
  // A fraction that rounds up to midnight simply lands on the next day's start.
  const DateTime t{static_cast<std::int64_t>(whole) * kSecondsPerDay + tod};
  if (!IsValidDateTime(t)) return std::nullopt;
  return t;
}

double DateTimeToDouble(DateTime t) {
  const std::int64_t day = FloorDiv(t.seconds, kSecondsPerDay);
  const std::int64_t tod = t.seconds - day * kSecondsPerDay;
  const double fraction = static_cast<double>(tod) / kSecondsPerDay;
  // Before the epoch the fraction is subtracted, mirroring DateTimeFromDouble: day -1 at 06:00
  // becomes -1.25.
  return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

// Writes 19 characters for a valid time, adds no terminating zero and returns the position after
// the last one.
char* FormatIsoDateTimeTo(char* out, DateTime t) {
  const CivilTime c = ToCivil(t);
  out = ZeroPadded(out, c.year, 4);
  // Only the first pair names its type; the braced ones after it take the same type.
  for (const auto& [separator, value] :
       {std::pair{'-', c.month}, {'-', c.day}, {' ', c.hour}, {':', c.minute}, {':', c.second}}) {
    *out++ = separator;
    out = ZeroPadded(out, value, 2);
  }
  return out;
}

std::string FormatIsoDateTime(DateTime t) {
  char text[32];
  return std::string(text, FormatIsoDateTimeTo(text, t));
}

// The date is the first 10 characters, which holds for four-digit years.
std::string FormatIsoDate(DateTime t) { return FormatIsoDateTime(t).substr(0, 10); }

// Checks only the shape, four, two and two digits; MakeDateTime then rejects dates such as
// 2023-02-29. The result is midnight.
std::optional<DateTime> ParseIsoDate(std::string_view text) {
  if (text.size() != 10) return std::nullopt;
  int fields[3] = {0, 0, 0};
  for (std::size_t i = 0, field = 0; i < text.size(); ++i) {
    if (i == 4 || i == 7) {
      if (text[i] != '-') return std::nullopt;
      ++field;
    } else if (text[i] >= '0' && text[i] <= '9') {
      fields[field] = fields[field] * 10 + (text[i] - '0');
    } else {
      return std::nullopt;
    }
  }
  return MakeDateTime(fields[0], fields[1], fields[2], 0, 0, 0);
}

// Flooring keeps the last second before the epoch on day -1 instead of sharing day 0.
std::int64_t DayNumber(DateTime t) { return FloorDiv(t.seconds, kSecondsPerDay); }
