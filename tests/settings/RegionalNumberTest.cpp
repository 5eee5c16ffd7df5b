/*
 * Pins down how typed decimal texts become money, 16-bit integers and on/off flags, and how money
 * and flags become text again. Money is counted in ten-thousandths, so "0.5" is 5000 units. The
 * parameterized suites hand a text and a decimal separator to a parser and compare the optional
 * result, where nullopt means the text is no number or lies out of range. The formatting test
 * closes the circle by parsing what it has just formatted.
 */
#include "settings/RegionalNumber.h"

#include <gtest/gtest.h>

#include <limits>

#include "settings/SettingsFlag.h"

namespace {

// The separator belongs to the case because it decides whether a text is a number: "0.5" gives
// 5000 units under "." and nothing under ",".
struct MoneyCase {
  const char* text;
  const char* separator;
  std::optional<std::int64_t> units;
};

class ParseMoney : public testing::TestWithParam<MoneyCase> {};

TEST_P(ParseMoney, GivesUnitsOrNothing) {
  const MoneyCase& c = GetParam();
  const auto m = ParseRegionalMoney(c.text, c.separator);
  // ASSERT ends the test when one side has a value and the other has none, so *c.units below is
  // read only when it exists.
  ASSERT_EQ(m.has_value(), c.units.has_value()) << '"' << c.text << '"';
  if (m) {
    EXPECT_EQ(m->units, *c.units) << '"' << c.text << '"';
  }
}

// In units, "0.00005" is 0.5 and goes to the even 0, "0.00015" is 1.5 and goes to the even 2,
// while "0.000051" is 0.51, past the half, and gives 1. The negative end of the range reaches one
// unit further than the positive one, so the sign has to count in the range check.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseMoney,
    testing::Values(MoneyCase{"0", ".", 0}, MoneyCase{"0.5", ".", 5000}, MoneyCase{"1.2345", ".", 12345},
                    MoneyCase{"0,5", ",", 5000}, MoneyCase{"-0,25", ",", -2500}, MoneyCase{"+3", ".", 30000},
                    MoneyCase{" 7.1 ", ".", 71000}, MoneyCase{"5.", ".", 50000}, MoneyCase{".5", ".", 5000},
                    MoneyCase{"25.00", ".", 250000}, MoneyCase{"000012.3", ".", 123000},
                    // more than four decimals: halves to even, anything past a half up
                    MoneyCase{"0.00005", ".", 0}, MoneyCase{"0.00015", ".", 2}, MoneyCase{"0.000051", ".", 1},
                    MoneyCase{"-0.00015", ".", -2}, MoneyCase{"0.00004999", ".", 0},
                    // the other locale's separator, grouping and other forms are no numbers
                    MoneyCase{"0.5", ",", std::nullopt}, MoneyCase{"1,000.5", ".", std::nullopt},
                    MoneyCase{"1 000", ".", std::nullopt}, MoneyCase{"1e3", ".", std::nullopt},
                    MoneyCase{"", ".", std::nullopt}, MoneyCase{" ", ".", std::nullopt},
                    MoneyCase{".", ".", std::nullopt}, MoneyCase{"-", ".", std::nullopt},
                    MoneyCase{"--1", ".", std::nullopt}, MoneyCase{"1.2.3", ".", std::nullopt},
                    MoneyCase{"abc", ".", std::nullopt}, MoneyCase{"0x10", ".", std::nullopt},
                    // the range of money, and far beyond it
                    MoneyCase{"922337203685477.5807", ".", std::numeric_limits<std::int64_t>::max()},
                    MoneyCase{"-922337203685477.5808", ".", std::numeric_limits<std::int64_t>::min()},
                    MoneyCase{"922337203685477.5808", ".", std::nullopt},
                    MoneyCase{"99999999999999999999999999999999999999999", ".", std::nullopt}));

struct IntCase {
  const char* text;
  const char* separator;
  std::optional<int> value;
};

class ParseInt16 : public testing::TestWithParam<IntCase> {};

TEST_P(ParseInt16, RoundsHalvesToEvenWithinRange) {
  const IntCase& c = GetParam();
  const auto v = ParseRegionalInt16(c.text, c.separator);
  ASSERT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
  if (v) {
    EXPECT_EQ(*v, *c.value) << '"' << c.text << '"';
  }
}

// "31,49995" shows that the text is rounded once: going through four decimals first would make it
// 31.5, and the second rounding would then give 32 instead of 31.
INSTANTIATE_TEST_SUITE_P(Texts, ParseInt16,
                         testing::Values(IntCase{"30", ".", 30}, IntCase{"-5", ".", -5}, IntCase{"30.5", ".", 30},
                                         IntCase{"31.5", ".", 32}, IntCase{"31,49995", ",", 31},
                                         IntCase{"-2.5", ".", -2}, IntCase{"32767", ".", 32767},
                                         IntCase{"-32768", ".", -32768}, IntCase{"32768", ".", std::nullopt},
                                         IntCase{"40000", ".", std::nullopt}, IntCase{"", ".", std::nullopt},
                                         IntCase{"3,5", ".", std::nullopt}));

// Zeros at the end go, and the separator with them when no decimals remain, so 250000 is "25". The
// smallest 64-bit value has no positive counterpart in the same type, so a formatter cannot simply
// negate it to get its digits.
TEST(FormatRegionalMoney, ShortestFormWithTheLocaleSeparator) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"},         {5000, "0.5"},  {12345, "1.2345"},
      {250000, "25"},   {1000, "0.1"},  {1, "0.0001"},
      {-2500, "-0.25"}, {-30000, "-3"}, {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}};
  for (const auto& [units, text] : cases) {
    EXPECT_EQ(FormatRegionalMoney(Money{units}, "."), text);
    // what is written reads back as the same amount
    EXPECT_EQ(ParseRegionalMoney(FormatRegionalMoney(Money{units}, ","), ","), Money{units}) << text;
  }
  EXPECT_EQ(FormatRegionalMoney(Money{12345}, ","), "1,2345");
}

// A number counts as true when it is not zero, without rounding to a whole first: "0,5" is true,
// though half to even would make it 0. Numbers follow the separator passed in, so "0.5" is no flag
// under ",", and a word must match in full.
TEST(SettingsFlag, WordsInAnyCaseOrNumbers) {
  const std::pair<const char*, std::optional<bool>> cases[] = {
      {"True", true},       {"FALSE", false},   {"tRuE", true},        {"false", false},
      {"1", true},          {"-1", true},       {"0", false},          {"0,5", true},
      {"0,0", false},       {"", std::nullopt}, {"yes", std::nullopt}, {"Truee", std::nullopt},
      {"0.5", std::nullopt}};
  for (const auto& [text, flag] : cases) EXPECT_EQ(ParseSettingsFlag(text, ","), flag) << '"' << text << '"';
  EXPECT_EQ(FormatSettingsFlag(true), "True");
  EXPECT_EQ(FormatSettingsFlag(false), "False");
}

}  // namespace
