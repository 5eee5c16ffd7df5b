#include "views/NumberFormats.h"

#include <gtest/gtest.h>

#include "platform/FixedRegionalFormats.h"

// Byte counts are divided exactly, so 1.05 Kb is a true half and goes to even.
TEST(FormatByteCount, UnitsChangeAboveOneThousandAndOneMillion) {
  const FixedRegionalFormats point(".");
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0 byte"},       {1000, "1000 byte"}, {1001, "1.0 Kb"},
      {1050, "1.0 Kb"},    {1150, "1.2 Kb"},    {1000000, "1000.0 Kb"},
      {1000001, "1.0 Mb"}, {2550000, "2.6 Mb"}, {7000000000LL, "7000.0 Mb"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(FormatByteCount(n, point), text) << n;
  EXPECT_EQ(FormatByteCount(1001, FixedRegionalFormats(",")), "1,0 Kb");
}

TEST(FormatFixed, OneDecimalHalvesToEven) {
  const FixedRegionalFormats point(".");
  EXPECT_EQ(FormatFixed(1.5, 1, point), "1.5");
  EXPECT_EQ(FormatFixed(0.25, 1, point), "0.2");
  EXPECT_EQ(FormatFixed(0.35, 1, point), "0.3");  // 0.35 is a little below the half in binary
  EXPECT_EQ(FormatFixed(0.0, 1, point), "0.0");
  EXPECT_EQ(FormatFixed(-0.01, 1, point), "0.0");
  EXPECT_EQ(FormatFixed(12345.678, 1, FixedRegionalFormats(",")), "12345,7");
}
