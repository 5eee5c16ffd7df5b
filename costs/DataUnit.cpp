#include "costs/DataUnit.h"

#include <limits>

#include "types/DecimalText.h"
#include "types/Money.h"

namespace {

// Digits of the fraction counted exactly; any further one only tells whether the
// amount lies above a half byte.
constexpr std::size_t kExactFractionDigits = 24;

Int128 PowerOfTen(std::size_t n) {
  Int128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Digits, with a separator before the last `decimals` of them. 128 bits: a large
// allowance in tenths of a billionth of a unit passes 64.
std::string FixedText(Int128 scaled, std::size_t decimals, std::string_view separator) {
  std::string digits;
  for (Int128 rest = scaled < 0 ? -scaled : scaled; digits.empty() || rest > 0; rest /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, separator.empty() ? "." : separator);
  return (scaled < 0 ? "-" : "") + digits;
}

}  // namespace

std::int64_t UnitBytes(DataUnit unit) {
  switch (unit) {
    case DataUnit::Megabytes: return 1000000;
    case DataUnit::Gigabytes: return 1000000000;
    case DataUnit::Mebibytes: return std::int64_t{1} << 20;
    case DataUnit::Gibibytes: break;
  }
  return std::int64_t{1} << 30;
}

const char* UnitSymbol(DataUnit unit) {
  switch (unit) {
    case DataUnit::Megabytes: return "MB";
    case DataUnit::Gigabytes: return "GB";
    case DataUnit::Mebibytes: return "MiB";
    case DataUnit::Gibibytes: break;
  }
  return "GiB";
}

std::optional<DataUnit> UnitOfSymbol(std::string_view symbol) {
  for (const DataUnit unit : kDataUnits)
    if (symbol == UnitSymbol(unit)) return unit;
  return std::nullopt;
}

std::int64_t MaxWholeUnits(DataUnit unit) { return std::numeric_limits<std::int64_t>::max() / UnitBytes(unit); }

std::optional<std::int64_t> ParseUnitBytes(std::string_view text, std::string_view separator, DataUnit unit) {
  const auto d = SplitDecimal(text, separator);
  if (!d) return std::nullopt;
  const Int128 unitBytes = UnitBytes(unit);
  constexpr Int128 kMax = std::numeric_limits<std::int64_t>::max();
  Int128 whole = 0;
  for (const char c : d->whole) {
    whole = whole * 10 + (c - '0');
    if (whole * unitBytes > kMax) return std::nullopt;
  }
  // The fraction's bytes: its first digits exactly, and a tenth of a digit more when
  // a later one is not zero, so that a tie is broken the way the whole text says.
  const std::string_view exact = d->fraction.substr(0, kExactFractionDigits);
  Int128 fraction = 0;
  for (const char c : exact) fraction = fraction * 10 + (c - '0');
  const bool beyond =
      d->fraction.size() > exact.size() && d->fraction.find_first_not_of('0', exact.size()) != std::string_view::npos;
  const Int128 numerator = (fraction * 10 + (beyond ? 1 : 0)) * unitBytes;
  const Int128 bytes = whole * unitBytes + DivideRoundHalfEven(numerator, PowerOfTen(exact.size()) * 10);
  if (bytes > kMax || (d->negative && bytes != 0)) return std::nullopt;
  return static_cast<std::int64_t>(bytes);
}

std::string ExactUnitText(std::int64_t bytes, DataUnit unit, std::string_view separator) {
  const std::int64_t unitBytes = UnitBytes(unit);
  // Ten decimals tell every byte apart even in GiB (a step of 0.11 bytes).
  for (std::size_t decimals = 0; decimals < 10; ++decimals) {
    const Int128 scale = PowerOfTen(decimals);
    const Int128 scaled = RoundedQuotient<Int128>(Int128{bytes} * scale, unitBytes);
    if (RoundedQuotient<Int128>(scaled * unitBytes, scale) == bytes) return FixedText(scaled, decimals, separator);
  }
  return FixedText(RoundedQuotient<Int128>(Int128{bytes} * PowerOfTen(10), unitBytes), 10, separator);
}

std::string UnitNumberText(std::int64_t bytes, DataUnit unit, std::string_view separator) {
  const std::size_t decimals = unit == DataUnit::Gigabytes || unit == DataUnit::Gibibytes ? 2 : 1;
  const Int128 scale = PowerOfTen(decimals);
  return FixedText(RoundedQuotient<Int128>(Int128{bytes} * scale, UnitBytes(unit)), decimals, separator);
}

std::string UnitAmountText(std::int64_t bytes, DataUnit unit, std::string_view separator) {
  return UnitNumberText(bytes, unit, separator) + ' ' + UnitSymbol(unit);
}
