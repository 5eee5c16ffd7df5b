/*
 * Reads numbers typed with a given decimal separator and writes money in the same form. Split cuts
 * a text into sign, whole part and fraction, and Scaled turns these into an integer with the
 * decimals asked for: four for money, none for the 16-bit number. All arithmetic is on integers,
 * so no binary fraction can shift a rounding.
 */
#include "costs/RegionalNumber.h"

#include <limits>

namespace {

// The parts are views into the caller's text and valid only as long as it is. Scaled relies on
// Split having let nothing but digits into them.
struct DecimalText {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// True for an empty text as well, so ",5" and "5," both pass with separator ","; Split refuses
// only when both parts are empty.
bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<DecimalText> Split(std::string_view text, std::string_view separator) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  DecimalText d;
  // One sign, directly before the number: in "- 5" the blank stays in the whole part and the text
  // is refused.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    d.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (separator.empty()) separator = ".";
  // Only the first separator cuts. A second one stays in the fraction and fails the digit test, as
  // does a grouping mark in the whole part.
  const auto at = text.find(separator);
  d.whole = text.substr(0, at);
  if (at != std::string_view::npos) d.fraction = text.substr(at + separator.size());
  if ((d.whole.empty() && d.fraction.empty()) || !AllDigits(d.whole) || !AllDigits(d.fraction))
    return std::nullopt;
  return d;
}

// The number times 10^decimals, rounded half to even; nothing beyond 64 bits.
std::optional<std::int64_t> Scaled(const DecimalText& d, std::size_t decimals) {
  // Far beyond any 64-bit value, yet safe from overflow when one more digit comes.
  constexpr Int128 kLimit = Int128{1} << 64;
  Int128 v = 0;
  const auto push = [&v](char digit) {
    v = v * 10 + (digit - '0');
    return v <= kLimit;
  };
  for (char c : d.whole)
    if (!push(c)) return std::nullopt;
  // Missing decimals are filled with zeros: "1,5" with four becomes 15000.
  for (std::size_t i = 0; i < decimals; ++i)
    if (!push(i < d.fraction.size() ? d.fraction[i] : '0')) return std::nullopt;
  if (d.fraction.size() > decimals) {
    const std::string_view rest = d.fraction.substr(decimals);
    // With four decimals, "0,00025" is a tie and stays at the even 2, "0,00035" goes up to 4, and
    // "0,000251" lies beyond the half and becomes 3.
    const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string_view::npos;
    if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || v % 2 != 0))) v += 1;
  }
  if (d.negative) v = -v;
  if (v < std::numeric_limits<std::int64_t>::min() || v > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  return static_cast<std::int64_t>(v);
}

}  // namespace

std::optional<Money> ParseRegionalMoney(std::string_view text, std::string_view decimalSeparator) {
  const auto d = Split(text, decimalSeparator);
  if (!d) return std::nullopt;
  const auto units = Scaled(*d, 4);
  if (!units) return std::nullopt;
  return Money{*units};
}

std::optional<std::int16_t> ParseRegionalInt16(std::string_view text, std::string_view decimalSeparator) {
  const auto d = Split(text, decimalSeparator);
  if (!d) return std::nullopt;
  const auto v = Scaled(*d, 0);
  // Tested after rounding: "32767,4" is accepted, while "32767,5" rounds to 32768 and is refused.
  if (!v || *v < std::numeric_limits<std::int16_t>::min() || *v > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(*v);
}

std::optional<bool> IsNonZeroRegionalNumber(std::string_view text, std::string_view decimalSeparator) {
  const auto d = Split(text, decimalSeparator);
  if (!d) return std::nullopt;
  // Looks at the digits typed, not a rounded value, so "0,00001" counts as non-zero although it
  // parses to zero money.
  return d->whole.find_first_not_of('0') != std::string_view::npos ||
         d->fraction.find_first_not_of('0') != std::string_view::npos;
}

std::string FormatRegionalMoney(Money amount, std::string_view decimalSeparator) {
  const bool negative = amount.units < 0;
  // Negated as unsigned, since the magnitude of the lowest 64-bit value does not fit the signed
  // type.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(amount.units) : static_cast<std::uint64_t>(amount.units);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / Money::kScale);
  std::uint64_t fraction = magnitude % Money::kScale;
  if (fraction == 0) return text;
  // A fraction of 500 becomes 10500, then "0500", and "05" once the trailing zeros go.
  std::string digits = std::to_string(fraction + Money::kScale).substr(1);  // four digits with leading zeros
  digits.erase(digits.find_last_not_of('0') + 1);
  return text + std::string(decimalSeparator.empty() ? "." : decimalSeparator) + digits;
}
