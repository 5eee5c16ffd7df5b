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

  bool Contains(std::int64_t day) const;
  // The first holiday on or after day; nothing when none follows.
  std::optional<std::int64_t> NextFrom(std::int64_t day) const;
  // Keeps the order; a day already listed stays once.
  void Add(std::int64_t day);
  void Remove(std::int64_t day);
  // The weekday whose zones a day takes: 1 = Sunday ... 7 = Saturday.
  int RatesDayOf(std::int64_t day) const;

  friend bool operator==(const Holidays&, const Holidays&) = default;
};

// The dates as "YYYY-MM-DD", separated by one blank.
std::string FormatHolidayList(const Holidays& holidays);
// Dates as FormatHolidayList writes them; commas and semicolons separate too. A
// part that is no date that exists is passed over.
std::vector<std::int64_t> ParseHolidayList(std::string_view text);
