/*
 * Checks how amounts held as whole ten-thousandths are rounded and written. RoundMoneyToDecimals
 * and FixedRegionalFormats::Currency get overlapping amounts, so that the number and its text are
 * held to the same rounding of halves to even. FormatMoneyFixed4 drops no digits and is compared
 * with a printf form of the same amount instead of a fixed list.
 */
#include "types/Money.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "platform/FixedRegionalFormats.h"

namespace {

struct RoundCase {
  std::int64_t units;
  int decimals;
  std::int64_t steps;
};

// googletest finds this by argument-dependent lookup and names the failing case with it; without
// it the parameter would be shown as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.units << " to " << c.decimals << " decimals"; }

class RoundMoney : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundMoney, ToTheNearestStepHalvesToEven) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(RoundMoneyToDecimals(Money{c.units}, c.decimals), c.steps);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Steps are units of the last decimal kept. 5750 is 57.5 hundredths and goes up to the even 58,
// 1250 is 12.5 and goes down to 12, while 51 is just past half and gives 1. At the ends of the
// range the plain division is already the nearest step, as the remainders are 7 and -8.
INSTANTIATE_TEST_SUITE_P(Amounts, RoundMoney,
                         testing::Values(RoundCase{5750, 2, 58}, RoundCase{30750, 2, 308}, RoundCase{26750, 2, 268},
                                         RoundCase{150, 2, 2}, RoundCase{1250, 2, 12}, RoundCase{50, 2, 0},
                                         RoundCase{51, 2, 1}, RoundCase{-1250, 2, -12}, RoundCase{-5750, 2, -58},
                                         RoundCase{-50, 2, 0}, RoundCase{-51, 2, -1}, RoundCase{12345000, 0, 1234},
                                         RoundCase{12355000, 0, 1236}, RoundCase{-12345000, 0, -1234},
                                         RoundCase{12345, 3, 1234}, RoundCase{12345, 4, 12345},
                                         RoundCase{kMax, 2, kMax / 100}, RoundCase{kMin, 2, kMin / 100}));

struct ShownCase {
  std::int64_t units;
  const char* shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.units; }

class PlainCurrency : public testing::TestWithParam<ShownCase> {};

// The format without a locale behind it rounds by the same rule.
TEST_P(PlainCurrency, TwoDecimalsHalvesToEvenAndNoNegativeZero) {
  const FixedRegionalFormats formats(",", "EUR");
  EXPECT_EQ(formats.Currency(Money{GetParam().units}), GetParam().shown);
}

// -50 and -49 round to zero and must lose their sign; -51 is the first to keep it.
INSTANTIATE_TEST_SUITE_P(Amounts, PlainCurrency,
                         testing::Values(ShownCase{5750, "0,58 EUR"}, ShownCase{26750, "2,68 EUR"},
                                         ShownCase{-1250, "-0,12 EUR"}, ShownCase{-50, "0,00 EUR"},
                                         ShownCase{-49, "0,00 EUR"}, ShownCase{-51, "-0,01 EUR"},
                                         ShownCase{kMin, "-922337203685477,58 EUR"}));

}  // namespace

TEST(FormatMoneyFixed4, SignWholeUnitsAndFourDecimalsForEveryAmount) {
  // Against printf, which wrote them before: the ends of the range, the edges of a
  // unit, and random amounts.
  std::vector<std::int64_t> amounts = {0,      1,         -1,        9999,      -9999,        10000,
                                       -10000, 123456789, INT64_MAX, INT64_MIN, INT64_MIN + 1};
  // The fixed seed gives the same amounts on every run, so a failure can be repeated.
  std::mt19937_64 random(5);
  // Shifting by 0 to 59 bits spreads the amounts from the full range down to a few units, and
  // keeps the sign.
  for (int i = 0; i < 20000; ++i) amounts.push_back(static_cast<std::int64_t>(random()) >> (random() % 60));
  for (const std::int64_t units : amounts) {
    const bool negative = units < 0;
    // Negating INT64_MIN as a signed number would overflow; subtracting from zero in unsigned
    // arithmetic gives its magnitude, 2^63.
    const auto magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    char expected[40];
    // The sign is written apart from the digits because -1 has zero whole units and must still
    // give "-0.0001".
    std::snprintf(expected, sizeof expected, "%s%llu.%04llu", negative ? "-" : "", magnitude / 10000,
                  magnitude % 10000);
    ASSERT_EQ(FormatMoneyFixed4(Money{units}), expected) << units;
  }
}
