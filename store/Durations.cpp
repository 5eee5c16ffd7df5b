#include "store/Durations.h"

#include <charconv>
#include <limits>

std::string FormatLength(std::int64_t seconds) {
  // Into one buffer: a log holds tens of thousands of lengths, each a short string.
  char text[32];
  char* end = std::to_chars(text, text + 24, seconds / 3600).ptr;
  for (const std::int64_t v : {seconds % 3600 / 60, seconds % 60}) {
    *end++ = ':';
    *end++ = static_cast<char>('0' + v / 10);
    *end++ = static_cast<char>('0' + v % 10);
  }
  return std::string(text, end);
}

void ComputeDurations(SessionTable& table, std::int16_t additionalConnectSeconds, std::size_t fromRow) {
  for (std::size_t i = fromRow; i < table.size(); ++i) {
    SessionRecord& r = table[i];
    if (!r.startTime) continue;
    r.startTime->seconds -= additionalConnectSeconds;
    if (!r.endTime) continue;
    std::int64_t s = r.endTime->seconds - r.startTime->seconds;
    if (s < 0) s = 0;
    if (s > std::numeric_limits<std::int32_t>::max()) {
      r.lengthText = "0:00:00";
      r.lengthSeconds = 0;
      continue;
    }
    r.lengthText = FormatLength(s);
    r.lengthSeconds = static_cast<std::int32_t>(s);
  }
}
