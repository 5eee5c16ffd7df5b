#pragma once
// Date-times are whole seconds since 1899-12-30 00:00; the on-disk double
// (days since that date) appears only where files are read and written.
#include <cstdint>
#include <optional>
#include <string>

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
