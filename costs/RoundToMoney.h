#pragma once
#include <cstdint>
#include <limits>
#include <optional>

#include "types/Money.h"

// RoundToMoney for numerators beyond 64 bits.
std::optional<Money> RoundWideToMoney(Int128 numerator, std::int64_t denominator);

// The amount nearest to numerator / denominator ten-thousandths, halves to even.
// Nothing when it lies beyond the range of money. denominator must be positive.
// Inline, so that a constant denominator needs no division instruction.
inline std::optional<Money> RoundToMoney(Int128 numerator, std::int64_t denominator) {
  if (numerator >= std::numeric_limits<std::int64_t>::min() && numerator <= std::numeric_limits<std::int64_t>::max())
    return Money{RoundedQuotient(static_cast<std::int64_t>(numerator), denominator)};
  return RoundWideToMoney(numerator, denominator);
}
