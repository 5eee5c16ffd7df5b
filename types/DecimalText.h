#pragma once
// A decimal number written as text: blanks, an optional sign, digits, and
// optionally a decimal separator and more digits, then blanks. No digit grouping,
// no exponent.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

struct DecimalText {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};

// Nothing when the text is no such number. An empty separator means ".".
std::optional<DecimalText> SplitDecimal(std::string_view text, std::string_view separator);

// The number times 10^decimals, rounded to a whole number, halves to even; nothing
// beyond 64 bits.
std::optional<std::int64_t> ScaledDecimal(const DecimalText& d, std::size_t decimals);
