/*
 * Converts an event to and from its 14 stored bytes, with the low byte of each field first
 * whatever the host's byte order. The date-time travels as the bit pattern of its double, and
 * decoding refuses the whole record when that double is no date-time.
 */
#include "types/LogEvent.h"

#include <bit>
#include <cstring>

namespace {

template <typename T>
void PutLE(unsigned char* out, T value) {
  auto bits = std::bit_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

template <typename U>
U GetLE(const unsigned char* in) {
  U bits = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&bits, in, sizeof bits);  // one load instead of a byte loop
  } else {
    for (std::size_t i = 0; i < sizeof(U); ++i) bits |= static_cast<U>(in[i]) << (8 * i);
  }
  return bits;
}

}  // namespace

void EncodeLogEvent(const LogEvent& event, unsigned char* out) {
  // make_unsigned_t accepts no double, so PutLE gets the bits as an integer.
  PutLE(out, static_cast<std::int64_t>(std::bit_cast<std::int64_t>(DateTimeToDouble(event.time))));
  PutLE(out + 8, event.code);
  PutLE(out + 10, event.value);
}

std::optional<LogEvent> DecodeLogEvent(const unsigned char* in) {
  const auto time = DateTimeFromDouble(std::bit_cast<double>(GetLE<std::uint64_t>(in)));
  if (!time) return std::nullopt;
  LogEvent event;
  event.time = *time;
  event.code = std::bit_cast<std::int16_t>(GetLE<std::uint16_t>(in + 8));
  event.value = std::bit_cast<std::int32_t>(GetLE<std::uint32_t>(in + 10));
  return event;
}
