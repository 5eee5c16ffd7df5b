#pragma once
// Writes a number as printf's "%0*d" does (a sign counts towards the width) and
// returns the end, for the formatters that fill a caller's buffer.
#include <algorithm>
#include <charconv>
#include <cstdint>

inline char* ZeroPadded(char* out, std::int64_t value, int width) {
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[24];
  char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  if (negative) {
    *out++ = '-';
    --width;
  }
  out = std::fill_n(out, std::max<std::ptrdiff_t>(width - (end - digits), 0), '0');
  return std::copy(digits, end, out);
}
