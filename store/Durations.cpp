/*
 * Turns a row's start and end into a length in seconds, and seconds into text through one
 * formatter that writes into the caller's buffer.
 */
#include "store/Durations.h"

#include <algorithm>
#include <charconv>
#include <limits>

char* FormatLengthTo(char* out, std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);  // as the durations make it: never below zero
  // At most 16 digits of hours and six more characters are written, without a terminating zero.
  char* end = std::to_chars(out, out + 24, seconds / 3600).ptr;
  for (const std::int64_t v : {seconds % 3600 / 60, seconds % 60}) {
    *end++ = ':';
    *end++ = static_cast<char>('0' + v / 10);
    *end++ = static_cast<char>('0' + v % 10);
  }
  return end;
}

std::string FormatLength(std::int64_t seconds) {
  char text[32];
  return std::string(text, FormatLengthTo(text, seconds));
}

std::optional<std::string> LengthText(const SessionRecord& r) {
  if (!HasLength(r)) return std::nullopt;
  return FormatLength(r.lengthSeconds);
}

void ComputeDurations(SessionTable& table, std::int16_t additionalConnectSeconds, std::size_t fromRow) {
  for (std::size_t i = fromRow; i < table.size(); ++i) {
    SessionRecord& r = table[i];
    if (!r.startTime) continue;
    // The start is changed in place, even in a row without an end, so a second run would shift it
    // again. With 30 extra seconds, a start of 100 and an end of 160 give a start of 70 and a
    // length of 90.
    r.startTime->seconds -= additionalConnectSeconds;
    if (!r.endTime) continue;
    std::int64_t s = r.endTime->seconds - r.startTime->seconds;
    if (s < 0) s = 0;
    // A length beyond 32 bits is taken for damage: it counts as nothing.
    r.lengthSeconds = s > std::numeric_limits<std::int32_t>::max() ? 0 : static_cast<std::int32_t>(s);
  }
}
