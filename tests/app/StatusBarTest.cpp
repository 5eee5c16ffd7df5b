/*
 * Checks that a status bar passes its range, value and text to an attached view, using a view that
 * records what it is shown. A new value or text reaches the view at once, while a new minimum or
 * maximum is held back until the next value is set.
 */
#include "app/core/StatusBar.h"

#include <gtest/gtest.h>

#include "support/RecordingStatus.h"

namespace {

struct StatusBarTest : ::testing::Test {
  RecordingStatus view;
  StatusBar bar;
  void SetUp() override {
    bar.Attach(&view);
    // Attaching already shows the bar once, so the record is emptied to let each test count just
    // its own calls.
    view.Clear();
  }
};

TEST(StatusBarAttach, ShowsTheStateItHoldsAtOnce) {
  StatusBar bar;
  bar.SetMin(2);
  bar.SetMax(4);
  bar.SetValue(3);
  bar.SetText("Printing log...");
  RecordingStatus view;
  bar.Attach(&view);
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].min, 2);
  EXPECT_EQ(view.bars[0].max, 4);
  EXPECT_EQ(view.bars[0].value, 3);
  EXPECT_EQ(view.texts, std::vector<std::string>{"Printing log..."});
}

TEST_F(StatusBarTest, ValueIsClampedIntoTheRangeAndShown) {
  const struct { int value, shown; } cases[] = {{-5, 0}, {0, 0}, {5, 5}, {10, 10}, {99, 10}};
  bar.SetMin(0);
  bar.SetMax(10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    view.Clear();
    bar.SetValue(c.value);
    EXPECT_EQ(bar.Value(), c.shown);
    ASSERT_EQ(view.bars.size(), 1u);
    EXPECT_EQ(view.bars[0].value, c.shown);
    EXPECT_EQ(view.bars[0].max, 10);
  }
}

TEST_F(StatusBarTest, MinAndMaxOnlyStoreUntilTheNextValue) {
  bar.SetMin(0);
  bar.SetMax(10);
  bar.SetValue(7);
  view.Clear();
  bar.SetMin(8);
  bar.SetMax(9);
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_EQ(view.Shown(), 0u);
  // The same 7 is set again, yet it is now raised to the stored minimum 8 and drawn, so an
  // unchanged value must not be skipped.
  bar.SetValue(7);
  ASSERT_EQ(view.bars.size(), 1u);
  EXPECT_EQ(view.bars[0].value, 8);
}

TEST_F(StatusBarTest, TextIsShownAsSet) {
  for (const std::string& text : {std::string("Reading log.."), std::string(2000, 'x'), std::string()}) {
    bar.SetText(text);
    EXPECT_EQ(view.texts.back(), text);
    EXPECT_EQ(bar.Text(), text);
  }
  EXPECT_TRUE(view.bars.empty());
}

}  // namespace
