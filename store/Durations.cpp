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
