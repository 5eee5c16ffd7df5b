#include <gtest/gtest.h>

#include <optional>

#include "app/core/TabStrip.h"

namespace {

struct Click {
  int image;
  double x, y;  // pixels of the 445 x 27 image
  std::optional<int> page;
};

class TabChoiceTest : public ::testing::TestWithParam<Click> {};

TEST_P(TabChoiceTest, PageOfAReleasePoint) {
  const Click c = GetParam();
  EXPECT_EQ(TabChoice(c.image, c.x, c.y), c.page);
}

// x units = x * 556 / 445; y units = y * 34 / 27 on image 0, y on the others.
INSTANTIATE_TEST_SUITE_P(Points, TabChoiceTest,
                         ::testing::Values(Click{0, 1.61, 10, 0},  // 2.01 units: the left end of the first tab
                                           Click{0, 1.5, 10, std::nullopt},             // 1.87 units: the dead margin
                                           Click{0, 100, 10, 0}, Click{0, 148, 10, 0},  // 184.9
                                           Click{0, 148.4, 10, std::nullopt},           // 185.4: the gap
                                           Click{0, 148.8, 10, std::nullopt},           // 185.92: still the gap
                                           Click{1, 149, 10, 1},                        // 186.2
                                           Click{0, 222, 10, 1},                        // the middle third
                                           Click{0, 295.3, 10, 1},                      // 368.96
                                           Click{0, 295.8, 10, std::nullopt},           // 369.6: the second gap
                                           Click{0, 296.2, 10, 2},                      // 370.1
                                           Click{2, 444, 10, 2},                        // 554.75
                                           Click{2, 444.3, 10, std::nullopt},           // 555.1
                                           Click{0, 222, 0, std::nullopt},              // top pixel row of every image
                                           Click{1, 222, 0, std::nullopt}, Click{0, 222, 1, 1},  // 1.26 units
                                           Click{0, 222, 22, 1},                                 // 27.7 units
                                           Click{0, 222, 23, std::nullopt},  // 28.96: the lowest four rows of image 0
                                           Click{0, 222, 26, std::nullopt},
                                           Click{1, 222, 26, 1},  // the same spot on image 1 switches
                                           Click{2, 50, 23, 0}));

}  // namespace
