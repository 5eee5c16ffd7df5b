#pragma once
// Date-times are whole seconds since 1899-12-30 00:00; the on-disk double
// (days since that date) appears only where files are read and written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
  std::int64_t seconds = 0;
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

struct CivilTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 7;  // 1 = Sunday ... 7 = Saturday
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

// Gives nothing unless every field is in range and the year is 100..9999.
std::optional<DateTime> MakeDateTime(int year, int month, int day, int hour, int minute, int second);
CivilTime ToCivil(DateTime t);
int Weekday(DateTime t);  // 1 = Sunday ... 7 = Saturday

bool IsValidDateTime(DateTime t);

// Nothing for NaN, infinities and dates outside the years 100 to 9999.
std::optional<DateTime> DateTimeFromDouble(double days);
double DateTimeToDouble(DateTime t);

// "YYYY-MM-DD HH:MM:SS", independent of the locale.
std::string FormatIsoDateTime(DateTime t);
// The same written at out, which has room for 32 bytes; returns the end.
char* FormatIsoDateTimeTo(char* out, DateTime t);

// "YYYY-MM-DD", independent of the locale.
std::string FormatIsoDate(DateTime t);
// Exactly "YYYY-MM-DD" of a day that exists, as its midnight; nothing otherwise.
std::optional<DateTime> ParseIsoDate(std::string_view text);

// a / b rounded down, so times before 1899-12-30 fall into their own day and hour.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b);
// Days since 1899-12-30, counted down before it: the day a date-time falls on.
std::int64_t DayNumber(DateTime t);
