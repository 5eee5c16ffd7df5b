#include <gtest/gtest.h>

#include "app/core/StatusBar.h"
#include "support/RecordingPenSurface.h"

namespace {

const Color kShadow = Color::System(SystemColor::ButtonShadow);
const Color kLight = Color::System(SystemColor::Highlight3D);
const Color kSelection = Color::System(SystemColor::Highlight);

struct StatBarFixture : ::testing::Test {
  RecordingPenSurface pic{9435, 315};
  StatusBar bar;
  void SetUp() override {
    pic.SetBackColor(kLightGrey);
    bar.OutputObject(&pic);
    pic.ops.clear();
  }
  std::vector<DrawOp> Fills(const Color& color) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : pic.Only(DrawOp::FillBox))
      if (op.color == color) out.push_back(op);
    return out;
  }
};

void ExpectBox(const DrawOp& op, double x1, double y1, double x2, double y2) {
  EXPECT_DOUBLE_EQ(op.x1, x1);
  EXPECT_DOUBLE_EQ(op.y1, y1);
  EXPECT_DOUBLE_EQ(op.x2, x2);
  EXPECT_DOUBLE_EQ(op.y2, y2);
}

TEST_F(StatBarFixture, PanelsOfTheMainWindowsStrip) {
  EXPECT_EQ(bar.BarLeft(), 40);
  EXPECT_EQ(bar.BarLeft() + bar.BarWidth(), 2399);
  EXPECT_EQ(bar.TextLeft(), 2459);
  EXPECT_EQ(bar.TextLeft() + bar.TextWidth(), 9395);
}

TEST_F(StatBarFixture, AttachingDrawsTheTopHighlightAndTwoSunkenPanels) {
  RecordingPenSurface fresh{9435, 315};
  StatusBar other;
  other.OutputObject(&fresh);
  ASSERT_GE(fresh.ops.size(), 2u);
  EXPECT_EQ(fresh.ops[0].kind, DrawOp::Clear);
  const DrawOp& top = fresh.ops[1];
  EXPECT_EQ(top.kind, DrawOp::Line);
  ExpectBox(top, 0, 0, 9435, 0);
  EXPECT_EQ(top.color, kLight);
  // Each panel: left and top in shadow, bottom and right in highlight, from y 60 to 285.
  const auto lines = fresh.Only(DrawOp::Line);
  ASSERT_EQ(lines.size(), 9u);
  const struct {
    double x1, y1, x2, y2;
    Color color;
  } expected[] = {
      {40, 60, 40, 285, kShadow},    {40, 285, 2399, 285, kLight},   {40, 60, 2399, 60, kShadow},
      {2399, 60, 2399, 285, kLight}, {2459, 60, 2459, 285, kShadow}, {2459, 285, 9395, 285, kLight},
      {2459, 60, 9395, 60, kShadow}, {9395, 60, 9395, 285, kLight},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    ExpectBox(lines[i + 1], expected[i].x1, expected[i].y1, expected[i].x2, expected[i].y2);
    EXPECT_EQ(lines[i + 1].color, expected[i].color);
  }
}

TEST_F(StatBarFixture, ValueHalfwayFillsHalfTheBar) {
  bar.SetMin(100);
  bar.SetMax(150);
  bar.SetValue(125);
  const auto background = Fills(kLightGrey);
  ASSERT_EQ(background.size(), 1u);
  ExpectBox(background[0], 40, 15, 2399, 315);
  const auto fill = Fills(kSelection);
  ASSERT_EQ(fill.size(), 1u);
  // Half of 2359 twips is 1179.5, rounded to the even 1180.
  ExpectBox(fill[0], 55, 75, 40 + 1180, 270);
  EXPECT_EQ(pic.ops.back().kind, DrawOp::Show);
}

TEST_F(StatBarFixture, ValueIsClampedIntoTheRange) {
  const struct {
    int value;
    int stored;
    double fillRight;  // 0: no fill
  } cases[] = {{-5, 0, 0}, {0, 0, 0}, {5, 5, 40 + 1180}, {10, 10, 2399}, {99, 10, 2399}};
  bar.SetMin(0);
  bar.SetMax(10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    pic.ops.clear();
    bar.SetValue(c.value);
    EXPECT_EQ(bar.Value(), c.stored);
    const auto fill = Fills(kSelection);
    if (c.fillRight == 0) {
      EXPECT_TRUE(fill.empty());
    } else {
      ASSERT_EQ(fill.size(), 1u);
      EXPECT_DOUBLE_EQ(fill[0].x2, c.fillRight);
    }
  }
}

TEST_F(StatBarFixture, MinAndMaxOnlyStore) {
  bar.SetMin(0);
  bar.SetMax(10);
  bar.SetValue(7);
  pic.ops.clear();
  bar.SetMin(8);
  bar.SetMax(9);
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_TRUE(pic.ops.empty());
}

TEST_F(StatBarFixture, EqualMinAndMaxDrawsNoFillButTheFrame) {
  bar.SetMin(3);
  bar.SetMax(3);
  bar.SetValue(3);
  EXPECT_TRUE(Fills(kSelection).empty());
  EXPECT_EQ(pic.Only(DrawOp::Line).size(), 4u);
}

TEST_F(StatBarFixture, TextIsCentredOnThePanelAndMayRunPastIt) {
  for (const std::string& text : {std::string("Reading log.."), std::string(2000, 'x')}) {
    pic.ops.clear();
    bar.SetText(text);
    const DrawOp* op = pic.FindText(text);
    ASSERT_NE(op, nullptr);
    const double width = pic.TextWidth(text);
    EXPECT_NEAR(op->x1 + width / 2, 2459 + 6936 / 2.0, 0.5);
    EXPECT_DOUBLE_EQ(op->y1, 75);
    const auto background = Fills(kLightGrey);
    ASSERT_EQ(background.size(), 1u);
    ExpectBox(background[0], 2459, 15, 9435, 315);
  }
}

}  // namespace
