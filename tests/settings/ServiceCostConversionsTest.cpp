/*
 * Checks the conversion of charges typed per second, minute or hour into an amount per minute, and
 * of flat charges per week, month or year into an amount per month. A result carries a text and an
 * amount, and the rounding done for the text decides the amount, so both stay equal when the text
 * is read back. A result too large for money gives no value.
 */
#include "settings/ServiceCostConversions.h"

#include <gtest/gtest.h>

#include <limits>

#include "settings/RegionalNumber.h"

namespace {

struct PerMinuteCase {
  const char* typed;
  ServPeriod period;
  const char* separator;
  const char* text;
};

class PerMinute : public testing::TestWithParam<PerMinuteCase> {};
TEST_P(PerMinute, GivesTheFormattedAmountThatIsStored) {
  const PerMinuteCase& c = GetParam();
  const auto typed = ParseRegionalMoney(c.typed, c.separator);
  // Stops before the dereference below when the typed text does not parse.
  ASSERT_TRUE(typed);
  const auto result = PerMinuteAmount(*typed, c.period, c.separator);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, c.text) << c.typed;
  // The amount is the text's own value, as it reads back from the store.
  EXPECT_EQ(result->amount, ParseRegionalMoney(c.text, c.separator)) << c.typed;
}
// Charges per second are multiplied by 60 and those per hour divided by 60. The first two periods
// keep at most three decimals and the hour four, so 1 per hour is "0.0167" and not "0.017". At
// least two decimals remain, as in "90.00".
INSTANTIATE_TEST_SUITE_P(
    Periods, PerMinute,
    testing::Values(
        PerMinuteCase{"0.01", ServPeriod::Second, ".", "0.60"}, PerMinuteCase{"1.5", ServPeriod::Second, ".", "90.00"},
        PerMinuteCase{"0.0001", ServPeriod::Second, ".", "0.006"}, PerMinuteCase{"0", ServPeriod::Second, ".", "0.00"},
        PerMinuteCase{"0.15", ServPeriod::Minute, ".", "0.15"},
        PerMinuteCase{"0.125", ServPeriod::Minute, ".", "0.125"}, PerMinuteCase{"2", ServPeriod::Minute, ".", "2.00"},
        PerMinuteCase{"0.1234", ServPeriod::Minute, ".", "0.123"},
        PerMinuteCase{"0.0125", ServPeriod::Minute, ".", "0.012"},  // a half goes to the even digit
        PerMinuteCase{"0.0135", ServPeriod::Minute, ".", "0.014"}, PerMinuteCase{"1", ServPeriod::Hour, ".", "0.0167"},
        PerMinuteCase{"3", ServPeriod::Hour, ".", "0.05"}, PerMinuteCase{"0.5", ServPeriod::Hour, ".", "0.0083"},
        PerMinuteCase{"-1", ServPeriod::Hour, ".", "-0.0167"}, PerMinuteCase{"0,01", ServPeriod::Second, ",", "0,60"},
        PerMinuteCase{"1", ServPeriod::Hour, ",", "0,0167"}));

struct PerMonthCase {
  const char* typed;
  FlatPeriod period;
  const char* text;
};

class PerMonth : public testing::TestWithParam<PerMonthCase> {};
TEST_P(PerMonth, GivesTheFormattedAmountThatIsStored) {
  const PerMonthCase& c = GetParam();
  const auto result = PerMonthAmount(*ParseRegionalMoney(c.typed, "."), c.period, ".");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->text, c.text) << c.typed;
  EXPECT_EQ(result->amount, ParseRegionalMoney(c.text, ".")) << c.typed;
}
// A year is divided by 12 and a week multiplied by 4: 10 gives 0.8333, cut to "0.833", or "40.00".
// 0.0004 per month is less than half of the last decimal, so text and amount both become zero.
INSTANTIATE_TEST_SUITE_P(
    Periods, PerMonth,
    testing::Values(PerMonthCase{"10", FlatPeriod::Year, "0.833"}, PerMonthCase{"100", FlatPeriod::Year, "8.333"},
                    PerMonthCase{"1", FlatPeriod::Year, "0.083"}, PerMonthCase{"120", FlatPeriod::Year, "10.00"},
                    PerMonthCase{"10", FlatPeriod::Week, "40.00"}, PerMonthCase{"0.0005", FlatPeriod::Week, "0.002"},
                    PerMonthCase{"25", FlatPeriod::Month, "25.00"}, PerMonthCase{"-7.5", FlatPeriod::Month, "-7.50"},
                    PerMonthCase{"0.0004", FlatPeriod::Month, "0.00"}));

// The products with 60 and 4 leave the 64-bit range and must be noticed, not wrapped around. Per
// minute nothing is multiplied, yet 922337203685477.5807 with three decimals would end in .581,
// above the largest amount.
TEST(ServiceCostConversions, AResultBeyondTheRangeOfMoneyIsNoAmount) {
  const Money most{std::numeric_limits<std::int64_t>::max()};
  EXPECT_FALSE(PerMinuteAmount(most, ServPeriod::Second, "."));
  EXPECT_FALSE(PerMonthAmount(most, FlatPeriod::Week, "."));
  EXPECT_FALSE(PerMonthAmount(Money{std::numeric_limits<std::int64_t>::min()}, FlatPeriod::Week, "."));
  // Rounding up to the pattern's last decimal would pass the largest amount too.
  EXPECT_FALSE(PerMinuteAmount(most, ServPeriod::Minute, "."));
  // Division brings the largest amount well within range. The quotient rounds to
  // 153722867280912930 units, whose fourth decimal is a zero and is dropped.
  const auto hour = PerMinuteAmount(most, ServPeriod::Hour, ".");
  ASSERT_TRUE(hour);
  EXPECT_EQ(hour->text, "15372286728091.293");  // 9223372036854775807 / 60 ten-thousandths
}

TEST(ServiceCostConversions, PatternKeepsAtLeastOneWholeDigitAndTheMinimumDecimals) {
  // The two numbers are the fewest and the most decimals: 0.5 is filled up to two, and 1234.5678
  // needs the 4 to keep its digits. No grouping is put in.
  EXPECT_EQ(FormatDecimalPattern(Money{5000}, 2, 3, ".")->text, "0.50");
  EXPECT_EQ(FormatDecimalPattern(Money{-5000}, 2, 3, ".")->text, "-0.50");
  EXPECT_EQ(FormatDecimalPattern(Money{12345678}, 2, 4, ",")->text, "1234,5678");
  // The sign has to be settled after rounding, since -0.0004 is negative but its rounded text is
  // zero.
  EXPECT_EQ(FormatDecimalPattern(Money{-4}, 2, 3, ".")->text, "0.00");  // no "-0.00"
}

}  // namespace
