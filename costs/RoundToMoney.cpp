/*
 * Rounds in 128 bits and tests the range afterwards, since a numerator beyond 64 bits may still
 * have a quotient that fits.
 */
#include "costs/RoundToMoney.h"

std::optional<Money> RoundWideToMoney(Int128 numerator, std::int64_t denominator) {
  const Int128 q = RoundedQuotient(numerator, Int128{denominator});
  if (q < std::numeric_limits<std::int64_t>::min() || q > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return Money{static_cast<std::int64_t>(q)};
}
