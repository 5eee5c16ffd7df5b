#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "types/DateTime.h"

// One recognised driver-log line. On disk: 14 bytes, little-endian, packed:
// double date-time, int16 code, int32 value.
struct LogEvent {
  DateTime time;
  std::int16_t code = 0;
  std::int32_t value = 0;
  friend bool operator==(const LogEvent&, const LogEvent&) = default;
};

inline constexpr std::size_t kLogEventSize = 14;

void EncodeLogEvent(const LogEvent& event, unsigned char* out);
// Nothing when the stored date-time is not a date-time.
std::optional<LogEvent> DecodeLogEvent(const unsigned char* in);
