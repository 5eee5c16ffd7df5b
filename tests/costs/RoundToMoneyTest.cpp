// The one rounding of quotients: to the nearest, halves to the even neighbour, the
// same for 64-bit and 128-bit operands.
#include "costs/RoundToMoney.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  std::int64_t numerator, denominator, expected;
};

// Halves both ways on both signs, and the quotients either side of a half.
const Case kCases[] = {{5, 2, 2},   {7, 2, 4},     {-5, 2, -2},      {-7, 2, -4}, {1, 3, 0},   {2, 3, 1},
                       {-1, 3, 0},  {-2, 3, -1},   {0, 7, 0},        {25, 10, 2}, {35, 10, 4}, {-25, 10, -2},
                       {26, 10, 3}, {-26, 10, -3}, {24, 10, 2},      {15, 1, 15}, {1, 2, 0},   {3, 2, 2},
                       {-1, 2, 0},  {-3, 2, -2},   {43517, 3, 14506}};

TEST(RoundedQuotient, HalvesGoToTheEvenNeighbourAtEveryWidth) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.numerator) + " / " + std::to_string(c.denominator));
    EXPECT_EQ(RoundedQuotient(c.numerator, c.denominator), c.expected);
    EXPECT_EQ(DivideRoundHalfEven(c.numerator, c.denominator), c.expected);
    EXPECT_EQ(RoundToMoney(c.numerator, c.denominator), Money{c.expected});
    EXPECT_EQ(RoundWideToMoney(c.numerator, c.denominator), Money{c.expected});
  }
  EXPECT_EQ(RoundToMoney(Int128{1} << 100, 1), std::nullopt);
}

}  // namespace
