#include "types/Money.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/FixedRegionalFormats.h"

namespace {

struct RoundCase {
  std::int64_t units;
  int decimals;
  std::int64_t steps;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.units << " to " << c.decimals << " decimals"; }

class RoundMoney : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundMoney, ToTheNearestStepHalvesToEven) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(RoundMoneyToDecimals(Money{c.units}, c.decimals), c.steps);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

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

INSTANTIATE_TEST_SUITE_P(Amounts, PlainCurrency,
                         testing::Values(ShownCase{5750, "0,58 EUR"}, ShownCase{26750, "2,68 EUR"},
                                         ShownCase{-1250, "-0,12 EUR"}, ShownCase{-50, "0,00 EUR"},
                                         ShownCase{-49, "0,00 EUR"}, ShownCase{-51, "-0,01 EUR"},
                                         ShownCase{kMin, "-922337203685477,58 EUR"}));

}  // namespace
