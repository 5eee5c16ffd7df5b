#include "settings/StoredNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct StoredCase {
  const char* text;
  const char* localeSeparator;
  std::optional<std::int64_t> units;
};

// clang-format off
const StoredCase kCases[] = {
    {"0,12",     ".",  1200},   // written under de_DE, read by a cron job
    {"0,12",     ",",  1200},
    {"0.12",     ",",  1200},   // written under en_US or C, read under de_DE
    {"0.12",     ".",  1200},
    {"1,234",    ".",  12340},  // never grouping: the program writes none
    {"1,234",    ",",  12340},
    {"1.234",    ",",  12340},
    {" -2,5 ",   ".",  -25000},
    {"25",       ".",  250000},
    {"0\xd9\xab" "5", "\xd9\xab", 5000},  // a locale with its own separator
    {"0.5",      "\xd9\xab", 5000},
    {"1.234,5",  ",",  std::nullopt},  // grouping and decimals: no number
    {"1,234.5",  ".",  std::nullopt},
    {"1,2,3",    ".",  std::nullopt},
    {"0,1x",     ",",  std::nullopt},
    {"",         ".",  std::nullopt},
    {",",        ".",  std::nullopt},
};
// clang-format on

TEST(StoredNumber, ReadsEitherSeparatorAndNoGrouping) {
  for (const StoredCase& c : kCases) {
    const auto money = ParseStoredMoney(c.text, c.localeSeparator);
    EXPECT_EQ(money ? std::optional<std::int64_t>(money->units) : std::nullopt, c.units)
        << '"' << c.text << "\" under \"" << c.localeSeparator << '"';
  }
}

TEST(StoredNumber, WritesWhatEveryLocaleReadsBack) {
  EXPECT_EQ(StoredWritingSeparator(","), ",");
  EXPECT_EQ(StoredWritingSeparator("."), ".");
  EXPECT_EQ(StoredWritingSeparator("\xd9\xab"), ".");
  EXPECT_EQ(ParseStoredInt16("1,5", "."), 2);
  EXPECT_EQ(ParseStoredInt16("-3", ","), -3);
  EXPECT_EQ(ParseStoredInt16("40000", ","), std::nullopt);
}

}  // namespace
