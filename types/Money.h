#pragma once
// Money is a signed count of ten-thousandths; a cost that may be switched off
// is std::optional<Money>.
#include <cstdint>
#include <optional>
#include <string>

// Exact intermediate sums of money times counts.
__extension__ typedef __int128 Int128;

struct Money {
  std::int64_t units = 0;  // 1/10000 of the currency unit
  static constexpr std::int64_t kScale = 10000;

  friend auto operator<=>(const Money&, const Money&) = default;
  friend Money operator+(Money a, Money b) { return Money{a.units + b.units}; }
  friend Money operator-(Money a, Money b) { return Money{a.units - b.units}; }
  Money& operator+=(Money b) {
    units += b.units;
    return *this;
  }
};

// Rounds to four decimals, halves to even. Nothing for NaN, infinities and
// amounts beyond the 64-bit range.
std::optional<Money> MoneyFromDouble(double amount);

// numerator / denominator to the nearest whole number, halves to even: the one
// rounding of every quotient of money, counts and times. Exact in T; denominator
// must be positive. A template so that 64-bit operands need no 128-bit division.
template <class T>
constexpr T RoundedQuotient(T numerator, T denominator) {
  T q = numerator / denominator;
  T r = numerator % denominator;
  if (r < 0) {  // make the remainder non-negative so the halfway test is one-sided
    r += denominator;
    q -= 1;
  }
  if (r > denominator - r || (r == denominator - r && q % 2 != 0)) q += 1;
  return q;
}

// RoundedQuotient of 128-bit operands whose quotient fits in 64 bits.
inline std::int64_t DivideRoundHalfEven(Int128 numerator, Int128 denominator) {
  return static_cast<std::int64_t>(RoundedQuotient(numerator, denominator));
}

// The amount in steps of 10^-decimals (decimals 0 to 4), to the nearest step,
// halves to even: the one rounding by which every amount is shown.
std::int64_t RoundMoneyToDecimals(Money m, int decimals);

// "0.2083": four decimals and a point, whatever the locale.
std::string FormatMoneyFixed4(Money m);
// The same written at out, which has room for 32 bytes; returns the end.
char* FormatMoneyFixed4To(char* out, Money m);

// A sum of optional amounts: empty plus empty stays empty.
std::optional<Money> AddOptional(std::optional<Money> a, std::optional<Money> b);
