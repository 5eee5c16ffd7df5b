/*
 * Converts money between doubles, rounded steps and text, working on whole ten-thousandths so that
 * only MoneyFromDouble meets floating-point rounding.
 */
#include "types/Money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "types/ZeroPadded.h"

std::optional<Money> MoneyFromDouble(double amount) {
  if (!std::isfinite(amount)) return std::nullopt;
  const double scaled = amount * static_cast<double>(Money::kScale);
  // The limit lies just under 2^63 (about 9.223e18), because casting a double outside the 64-bit
  // range is undefined.
  if (std::fabs(scaled) >= 9.2e18) return std::nullopt;
  // nearbyint follows the default rounding mode, which is to nearest, ties to even.
  return Money{static_cast<std::int64_t>(std::nearbyint(scaled))};
}

std::int64_t RoundMoneyToDecimals(Money m, int decimals) {
  std::int64_t step = 1;
  // For 2 decimals step is 100: 12350 units give 124, and 12450 units also give 124.
  for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) step *= 10;
  return DivideRoundHalfEven(m.units, step);
}

char* FormatMoneyFixed4To(char* out, Money m) {
  const bool negative = m.units < 0;
  // Negating as unsigned also gives the right magnitude for the lowest 64-bit value.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(m.units) : static_cast<std::uint64_t>(m.units);
  if (negative) *out++ = '-';
  out = std::to_chars(out, out + 24, magnitude / 10000).ptr;
  *out++ = '.';
  return ZeroPadded(out, static_cast<std::int64_t>(magnitude % 10000), 4);
}

std::string FormatMoneyFixed4(Money m) {
  char text[32];
  return std::string(text, FormatMoneyFixed4To(text, m));
}

std::optional<Money> AddOptional(std::optional<Money> a, std::optional<Money> b) {
  if (!a) return b;
  if (!b) return a;
  return *a + *b;
}
