/*
 * Turns decimal text into a 64-bit whole number in two steps, without passing through floating
 * point. SplitDecimal checks the text and cuts it into a sign and two runs of digits, which are
 * views into the caller's text and must not outlive it. ScaledDecimal then builds the scaled,
 * rounded value from those digits.
 */
#include "types/DecimalText.h"

#include <limits>

#include "types/Money.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

std::optional<DecimalText> SplitDecimal(std::string_view text, std::string_view separator) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  DecimalText d;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    d.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (separator.empty()) separator = ".";
  const auto at = text.find(separator);
  d.whole = text.substr(0, at);
  if (at != std::string_view::npos) d.fraction = text.substr(at + separator.size());
  // With "." as separator, "5." and ".5" pass, while a lone sign or separator fails.
  if ((d.whole.empty() && d.fraction.empty()) || !AllDigits(d.whole) || !AllDigits(d.fraction)) return std::nullopt;
  return d;
}

std::optional<std::int64_t> ScaledDecimal(const DecimalText& d, std::size_t decimals) {
  // Far beyond any 64-bit value, yet safe from overflow when one more digit comes.
  constexpr Int128 kLimit = Int128{1} << 64;
  Int128 v = 0;
  const auto push = [&v](char digit) {
    v = v * 10 + (digit - '0');
    return v <= kLimit;
  };
  for (char c : d.whole)
    if (!push(c)) return std::nullopt;
  for (std::size_t i = 0; i < decimals; ++i)
    if (!push(i < d.fraction.size() ? d.fraction[i] : '0')) return std::nullopt;
  // Halves go to even: with 4 decimals, 0.00005 leaves v at 0, while 0.00015 takes it from 1 to 2.
  if (d.fraction.size() > decimals) {
    const std::string_view rest = d.fraction.substr(decimals);
    const bool beyondHalf = rest.find_first_not_of('0', 1) != std::string_view::npos;
    if (rest[0] > '5' || (rest[0] == '5' && (beyondHalf || v % 2 != 0))) v += 1;
  }
  if (d.negative) v = -v;
  // Tested after the sign is applied, so that the lowest 64-bit value, one larger in magnitude
  // than the highest, still passes.
  if (v < std::numeric_limits<std::int64_t>::min() || v > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return static_cast<std::int64_t>(v);
}
