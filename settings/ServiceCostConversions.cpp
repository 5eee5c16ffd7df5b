/*
 * Converts charges to per-minute and per-month amounts and writes them in a fixed decimal pattern.
 * The public functions differ only in the fraction and the decimals they hand to Patterned(),
 * which rounds, checks the range and has PatternText() write the result. Amount and text therefore
 * come from the same rounded value and agree.
 */
#include "settings/ServiceCostConversions.h"

#include <limits>

#include "costs/RoundToMoney.h"

namespace {

constexpr int kMoneyDecimals = 4;

std::int64_t PowerOfTen(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::string PatternText(Money amount, int minDecimals, std::string_view separator) {
  const bool negative = amount.units < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(amount.units) : static_cast<std::uint64_t>(amount.units);
  // Adding the scale keeps leading zeros: 167 becomes "10167", then "0167". The loop below then
  // drops trailing zeros down to minDecimals.
  std::string decimals = std::to_string(magnitude % Money::kScale + Money::kScale).substr(1);
  while (decimals.size() > static_cast<std::size_t>(minDecimals) && decimals.back() == '0') decimals.pop_back();
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / Money::kScale);
  if (!decimals.empty()) text += std::string(separator.empty() ? "." : separator) + decimals;
  return text;
}

// numerator / denominator ten-thousandths, rounded once, exactly, to the
// pattern's last decimal, and written in the pattern.
std::optional<FormattedMoney> Patterned(Int128 numerator, std::int64_t denominator, int minDecimals, int maxDecimals,
                                        std::string_view separator) {
  // The smallest change the pattern can show, in ten-thousandths: 10 for three decimals, 1 for
  // four.
  const std::int64_t step = PowerOfTen(kMoneyDecimals - maxDecimals);
  // One division does both the conversion and the rounding. For 0.0065 a year, 65 / 120 rounds to
  // 1 step, or 0.001; rounding 65 / 12 to 5 first would leave a half that goes to 0.
  const auto steps = RoundToMoney(numerator, denominator * step);
  if (!steps) return std::nullopt;
  // Rounding up near the limit can pass 64 bits once multiplied back, so the product is formed in
  // 128 bits and checked before narrowing.
  const Int128 units = Int128{steps->units} * step;
  if (units < std::numeric_limits<std::int64_t>::min() || units > std::numeric_limits<std::int64_t>::max())
    return std::nullopt;
  const Money amount{static_cast<std::int64_t>(units)};
  return FormattedMoney{amount, PatternText(amount, minDecimals, separator)};
}

}  // namespace

std::optional<FormattedMoney> FormatDecimalPattern(Money amount, int minDecimals, int maxDecimals,
                                                   std::string_view separator) {
  return Patterned(amount.units, 1, minDecimals, maxDecimals, separator);
}

std::optional<FormattedMoney> PerMinuteAmount(Money amount, ServPeriod period, std::string_view separator) {
  switch (period) {
    case ServPeriod::Second: return Patterned(Int128{amount.units} * 60, 1, 2, 3, separator);
    case ServPeriod::Minute: return Patterned(amount.units, 1, 2, 3, separator);
    // Four decimals, because a sixtieth is small: 1.00 an hour gives "0.0167", where three would
    // give "0.017".
    case ServPeriod::Hour: return Patterned(amount.units, 60, 2, 4, separator);
  }
  return std::nullopt;
}

std::optional<FormattedMoney> PerMonthAmount(Money amount, FlatPeriod period, std::string_view separator) {
  switch (period) {
    case FlatPeriod::Week: return Patterned(Int128{amount.units} * 4, 1, 2, 3, separator);
    case FlatPeriod::Month: return Patterned(amount.units, 1, 2, 3, separator);
    case FlatPeriod::Year: return Patterned(amount.units, 12, 2, 3, separator);
  }
  return std::nullopt;
}
