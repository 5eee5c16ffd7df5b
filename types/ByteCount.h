#pragma once
// A byte count larger than a stored value (31 bits and a sign) is stored as two
// events: a high part, the count's bits from 31 up read as unsigned 32 bits, and
// right after it the usual bytes event with the low 31 bits. A count that fits
// stays one event, so logs written before read as they always did. Counts up to
// 2^63 - 1 are stored exactly.
#include <cstdint>
#include <vector>

#include "types/EventCodes.h"
#include "types/LogEvent.h"

inline constexpr std::int64_t kLowByteCountMask = 0x7FFFFFFF;

// The high-part code that goes with a bytes code, or EV_NONE.
constexpr int HighPartCode(int bytesCode) {
  return bytesCode == EV_BYTES_RECEIVED      ? EV_BYTES_RECEIVED_HIGH
         : bytesCode == EV_BYTES_TRANSMITTED ? EV_BYTES_TRANSMITTED_HIGH
                                             : EV_NONE;
}

// The count that a high part and the bytes event after it stand for.
constexpr std::int64_t JoinByteCount(std::int32_t high, std::int32_t low) {
  return static_cast<std::int64_t>(static_cast<std::uint32_t>(high)) << 31 | (low & kLowByteCountMask);
}

// a + b, held at the largest count where it would go beyond, so sums over a
// damaged log cannot overflow.
constexpr std::int64_t AddByteCounts(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

// Appends the events that store count (a negative one counts as 0) for bytesCode,
// EV_BYTES_RECEIVED or EV_BYTES_TRANSMITTED, at time.
inline void AppendByteCount(std::vector<LogEvent>& events, DateTime time, std::int16_t bytesCode, std::int64_t count) {
  if (count < 0) count = 0;
  if (count > kLowByteCountMask) {
    events.push_back(LogEvent{time, static_cast<std::int16_t>(HighPartCode(bytesCode)),
                              static_cast<std::int32_t>(static_cast<std::uint32_t>(count >> 31))});
    count &= kLowByteCountMask;
  }
  events.push_back(LogEvent{time, bytesCode, static_cast<std::int32_t>(count)});
}
