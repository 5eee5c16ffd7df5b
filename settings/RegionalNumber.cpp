/*
 * Reads money, 16-bit integers and a zero test from text, and writes money back as text. The
 * parsers share one path: SplitDecimal takes the text apart, then its digits are scaled or
 * inspected, and a failure of either step comes back as nothing.
 */
#include "settings/RegionalNumber.h"

#include <limits>

#include "types/DecimalText.h"

std::optional<Money> ParseRegionalMoney(std::string_view text, std::string_view decimalSeparator) {
  const auto d = SplitDecimal(text, decimalSeparator);
  if (!d) return std::nullopt;
  const auto units = ScaledDecimal(*d, 4);
  if (!units) return std::nullopt;
  return Money{*units};
}

std::optional<std::int16_t> ParseRegionalInt16(std::string_view text, std::string_view decimalSeparator) {
  const auto d = SplitDecimal(text, decimalSeparator);
  if (!d) return std::nullopt;
  const auto v = ScaledDecimal(*d, 0);
  if (!v || *v < std::numeric_limits<std::int16_t>::min() || *v > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

std::optional<bool> IsNonZeroRegionalNumber(std::string_view text, std::string_view decimalSeparator) {
  const auto d = SplitDecimal(text, decimalSeparator);
  if (!d) return std::nullopt;
  // Looks at the digits instead of a scaled value, so "0.00001" is true although it would round to
  // zero as money.
  return d->whole.find_first_not_of('0') != std::string_view::npos ||
         d->fraction.find_first_not_of('0') != std::string_view::npos;
}

std::string FormatRegionalMoney(Money amount, std::string_view decimalSeparator) {
  const bool negative = amount.units < 0;
  // Negating as unsigned is defined even for the lowest 64-bit value, whose magnitude has no
  // signed counterpart.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(amount.units) : static_cast<std::uint64_t>(amount.units);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / Money::kScale);
  std::uint64_t fraction = magnitude % Money::kScale;
  if (fraction == 0) return text;
  // For 500 units, 10500 gives "0500", which the next line cuts to "05".
  std::string digits = std::to_string(fraction + Money::kScale).substr(1);  // four digits with leading zeros
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + std::string(decimalSeparator.empty() ? "." : decimalSeparator) + digits;
}
