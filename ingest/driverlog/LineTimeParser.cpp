#include "ingest/driverlog/LineTimeParser.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "ingest/driverlog/LineClassifier.h"

namespace {

// Two digits at a position; -1 when either is not a digit.
int TwoDigits(std::string_view line, std::size_t at) {
  const char a = line[at], b = line[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

// The first ten bytes of both are the same: two loads each, where the library's
// compare is a call per line.
bool SameDate(const char* a, const char* b) {
  std::uint64_t a8 = 0, b8 = 0;
  std::uint16_t a2 = 0, b2 = 0;
  std::memcpy(&a8, a, 8);
  std::memcpy(&b8, b, 8);
  std::memcpy(&a2, a + 8, 2);
  std::memcpy(&b2, b + 8, 2);
  return a8 == b8 && a2 == b2;
}

}  // namespace

bool LineTimeParser::Parse(std::string_view line, DateTime& time) {
  if (line.size() < 19) return false;
  const int hour = TwoDigits(line, 11), minute = TwoDigits(line, 14), second = TwoDigits(line, 17);
  const bool plainTime = hour >= 0 && minute >= 0 && second >= 0;
  if (plainTime && haveDate_ && SameDate(date_.data(), line.data())) {
    if (hour > 23 || minute > 59 || second > 59) return false;
    time = DateTime{midnight_ + hour * 3600 + minute * 60 + second};
    return true;
  }
  const std::optional<DateTime> parsed = ParseLineTime(line);
  // The date's fields read the same for every line with the same ten bytes.
  haveDate_ = parsed && plainTime;
  if (haveDate_) {
    std::copy_n(line.begin(), date_.size(), date_.begin());
    midnight_ = parsed->seconds - (hour * 3600 + minute * 60 + second);
  }
  if (parsed) time = *parsed;
  return parsed.has_value();
}
