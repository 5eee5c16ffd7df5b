#pragma once
// Days priced with the rate zones of another weekday, as a public holiday is
// billed like a Sunday.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "types/DateTime.h"

struct Holidays {
  std::vector<std::int64_t> days;  // DayNumber of each, ascending, each once
  std::int16_t ratesDay = 1;       // whose zones they take: 1 = Sunday ... 7 = Saturday
  // Holidays of every year, as month * 100 + day (1225 for 25 December), ascending,
  // each once; 29 February counts in leap years only.
  std::vector<std::int16_t> yearly;

  bool Contains(std::int64_t day) const;
  // The first holiday on or after day; nothing when none follows.
  std::optional<std::int64_t> NextFrom(std::int64_t day) const;
  // Keeps the order; a day already listed stays once.
  void Add(std::int64_t day);
  void Remove(std::int64_t day);
  void AddYearly(std::int16_t monthDay);
  void RemoveYearly(std::int16_t monthDay);
  // The weekday whose zones a day takes: 1 = Sunday ... 7 = Saturday.
  int RatesDayOf(std::int64_t day) const;

  friend bool operator==(const Holidays&, const Holidays&) = default;
};

// The dates as "YYYY-MM-DD", then the yearly ones as "MM-DD", separated by one blank.
// An older version passes the yearly ones over.
std::string FormatHolidayList(const Holidays& holidays);
// "MM-DD" of a yearly holiday.
std::string FormatYearlyHoliday(std::int16_t monthDay);
// Exactly "MM-DD" of a day some year has (02-29 included): month * 100 + day.
std::optional<std::int16_t> ParseYearlyHoliday(std::string_view text);
// The "MM-DD" parts of a list as FormatHolidayList writes it; others are passed over.
std::vector<std::int16_t> ParseYearlyHolidayList(std::string_view text);
// Dates as FormatHolidayList writes them; commas and semicolons separate too. A
// part that is no date that exists is passed over.
std::vector<std::int64_t> ParseHolidayList(std::string_view text);
