#pragma once
// ParseLineTime for a whole driver log: consecutive lines mostly share their date,
// so the date of the last line is remembered and only the time of day is read.
#include <array>
#include <cstdint>
#include <string_view>

#include "types/DateTime.h"

class LineTimeParser {
 public:
  // Exactly what ParseLineTime(line) gives: true with the time, or false where that
  // gives none. The time comes back through a reference, not an optional: copying
  // an optional out of this loop stalled the store buffer once per line.
  bool Parse(std::string_view line, DateTime& time);

 private:
  std::array<char, 10> date_{};  // the date's text, valid when haveDate_
  std::int64_t midnight_ = 0;    // that date at 00:00:00, in DateTime seconds
  bool haveDate_ = false;
};
