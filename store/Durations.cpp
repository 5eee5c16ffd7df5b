#include "store/Durations.h"

#include <limits>

std::string FormatLength(std::int64_t seconds) {
  std::string text = std::to_string(seconds / 3600);
  const auto two = [&text](std::int64_t v) {
    text += ':';
    text += static_cast<char>('0' + v / 10);
    text += static_cast<char>('0' + v % 10);
  };
  two(seconds % 3600 / 60);
  two(seconds % 60);
  return text;
}

void ComputeDurations(SessionTable& table, std::int16_t additionalConnectSeconds) {
  for (SessionRecord& r : table) {
    if (!r.vStartTime) continue;
    r.vStartTime->seconds -= additionalConnectSeconds;
    if (!r.vEndTime) continue;
    std::int64_t s = r.vEndTime->seconds - r.vStartTime->seconds;
    if (s < 0) s = 0;
    if (s > std::numeric_limits<std::int32_t>::max()) {
      r.vLength = "0:00:00";
      r.lLengthSeconds = 0;
      continue;
    }
    r.vLength = FormatLength(s);
    r.lLengthSeconds = static_cast<std::int32_t>(s);
  }
}
