#pragma once
// ParseLineTime for a whole driver log: consecutive lines mostly share their date,
// so the date of the last line is remembered and only the time of day is read.
#include <array>
#include <optional>
#include <string_view>

#include "types/DateTime.h"

class LineTimeParser {
 public:
  // Exactly what ParseLineTime(line) gives.
  std::optional<DateTime> Parse(std::string_view line);

 private:
  std::array<char, 10> date_{};  // the date's text, valid when midnight_ is set
  std::optional<DateTime> midnight_;
};
