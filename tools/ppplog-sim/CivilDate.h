#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pppsim {

struct CivilDate {
  int year = 1970;
  unsigned month = 1;
  unsigned day = 1;
};

// Days relative to 1970-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);

// Strict YYYY-MM-DD, year 1900..9999 (the log has a 4-digit year field).
std::optional<CivilDate> ParseIsoDate(std::string_view text);

}  // namespace pppsim
