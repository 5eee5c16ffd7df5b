/*
 * Draws the usage graph onto a surface that records every operation, then compares those
 * operations with positions worked out by hand in twips. The Graph fixture joins formats, surface
 * and graph, and its helpers sort the recorded boxes and texts by position and font size, as the
 * operations carry no other mark of their role. Tests that count or index operations after an
 * earlier drawing empty surface.ops before ReDraw. The scale functions are tested on their own
 * first, since the expected bar heights and tick labels rest on their tops.
 */
#include "views/UsageGraph.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/FixedRegionalFormats.h"
#include "support/RecordingPenSurface.h"
#include "views/GraphScales.h"

namespace {
// graphPicture: 7515 x 2535 twips at 15 twips a pixel. Its plot area:
constexpr double kLeft = 564, kRight = 6951, kTop = 380, kBottom = 2282;  // 7515*0.075, 2535*0.15, 2535*0.9
// 6387 by 1902 twips: slots share the width, and bar heights are fractions of the height.
constexpr double kPlotWidth = kRight - kLeft, kPlotHeight = kBottom - kTop;

const Color kBlack = Color::Rgb(0, 0, 0);
const Color kWhite = Color::Rgb(255, 255, 255);

// The member order matters: formats is initialised before graph, which is built from it, and both
// formats and surface are destroyed after graph.
struct Graph {
  FixedRegionalFormats formats{"."};
  RecordingPenSurface surface{7515, 2535};
  UsageGraph graph{formats};
  Graph() { graph.Output(&surface); }

  // Font size tells the texts apart: month names are 9 points, scale labels and legend names 7.
  // Comparing doubles exactly works for such whole sizes.
  std::vector<DrawOp> TextsInFont(double points) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : surface.Only(DrawOp::Text))
      if (op.font.points == points) out.push_back(op);
    return out;
  }
  // The bars: boxes below the legend row.
  std::vector<DrawOp> Bars() const {
    // A bar starts on the x-axis, so its y1 is kBottom and y2 its top; legend boxes start at y 30.
    // A flat bar has y2 equal to y1 and is still counted.
    std::vector<DrawOp> out;
    for (const DrawOp& op : surface.Only(DrawOp::Box))
      if (op.y1 == kBottom) out.push_back(op);
    return out;
  }
  std::vector<std::string> MonthLabels() const {
    std::vector<std::string> out;
    for (const DrawOp& op : TextsInFont(9)) out.push_back(op.text);
    return out;
  }
  // The labels of the five ticks, left or right of the plot, bottom to top.
  std::vector<std::string> ScaleLabels(bool right) const {
    // Legend names are 7 points too but stand at y 0, which the test on y1 drops. Right labels
    // start exactly at kRight; whatever starts elsewhere counts as left.
    std::vector<std::string> out;
    for (const DrawOp& op : TextsInFont(7))
      if (op.y1 > 0 && (op.x1 == kRight) == right) out.push_back(op.text);
    return out;
  }
};

// Lets a braced list stand inside EXPECT_EQ: the call's parentheses keep its commas from splitting
// the macro's arguments, and naming T makes strings of what would be deduced as const char*.
template <typename T>
std::vector<T> Vec(std::initializer_list<T> v) {
  return v;
}
}  // namespace

struct ScaleCase {
  std::int64_t in, out;
};

class ScaleMinutesCases : public testing::TestWithParam<ScaleCase> {};
// The top lies strictly above the input: 237 gives 240, but 240 gives 250 and 0 gives 10, so there
// is no zero to divide by. The last case needs more than 32 bits.
TEST_P(ScaleMinutesCases, NextMultipleOfTenAbove) { EXPECT_EQ(ScaleMinutes(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Graph, ScaleMinutesCases,
                         testing::Values(ScaleCase{237, 240}, ScaleCase{240, 250}, ScaleCase{7, 10}, ScaleCase{0, 10},
                                         ScaleCase{9, 10}, ScaleCase{10, 20}, ScaleCase{5000000000, 5000000010}));

class ScaleBytesCases : public testing::TestWithParam<ScaleCase> {};
TEST_P(ScaleBytesCases, TopAboveTheLargestCount) { EXPECT_EQ(ScaleBytes(GetParam().in), GetParam().out); }
INSTANTIATE_TEST_SUITE_P(Graph, ScaleBytesCases,
                         testing::Values(ScaleCase{0, 0}, ScaleCase{7, 10}, ScaleCase{10, 10}, ScaleCase{996, 1000},
                                         ScaleCase{1000, 1000}, ScaleCase{1001, 1100}, ScaleCase{1049, 1100},
                                         ScaleCase{1051, 1200}, ScaleCase{999999, 1000100}, ScaleCase{1000000, 1000100},
                                         ScaleCase{1000001, 1100000}, ScaleCase{1260000, 1400000},
                                         ScaleCase{1250000, 1300000},  // 1.25 rounds to 1.2, halves to even
                                         ScaleCase{4000000000, 4000100000}, ScaleCase{1099511627776, 1099511700000},
                                         // a saturated sum: the largest scale that fits
                                         ScaleCase{INT64_MAX, 9223372036854700000}));

// The unit changes above 1000 and above 1000000 of the second argument, the scale's top, so all
// labels of one axis share it: even 0 reads "0.0" kb under a top of 1000000.
TEST(Graph, FormatScaleBytesUnitDependsOnTheTopAlone) {
  const FixedRegionalFormats dot("."), comma(",");
  EXPECT_EQ(FormatScaleBytes(500, 1000, dot), (ScaleLabel{"500", "byte"}));
  EXPECT_EQ(FormatScaleBytes(500, 1001, dot), (ScaleLabel{"0.5", "kb"}));
  EXPECT_EQ(FormatScaleBytes(20000, 100000, comma), (ScaleLabel{"20,0", "kb"}));
  EXPECT_EQ(FormatScaleBytes(0, 1000000, dot), (ScaleLabel{"0.0", "kb"}));
  EXPECT_EQ(FormatScaleBytes(200020, 1000100, dot), (ScaleLabel{"0.2", "Mb"}));
  EXPECT_EQ(FormatScaleBytes(12345678901, 20000000000, dot), (ScaleLabel{"12345.7", "Mb"}));
}

TEST(Graph, ClearedGraphShowsAxesAndDefaultScalesOnly) {
  Graph g;
  g.graph.Clear();
  EXPECT_EQ(g.surface.ops.front().kind, DrawOp::Clear);
  // With no months the tops are 100 minutes and 100 kb, labelled at each fifth.
  EXPECT_EQ(g.ScaleLabels(false), Vec<std::string>({"20", "40", "60", "80", "100"}));
  EXPECT_EQ(g.ScaleLabels(true), Vec<std::string>({"20.0", "40.0", "60.0", "80.0", "100.0"}));
  ASSERT_NE(g.surface.FindText("[kb]"), nullptr);
  EXPECT_EQ(g.surface.FindText("[kb]")->x1, kRight);
  ASSERT_NE(g.surface.FindText("[min]"), nullptr);
  EXPECT_EQ(g.surface.FindText("[min]")->x1, kLeft - 7 * 70);  // left of the axis by "[min]  " at 7 points
  EXPECT_TRUE(g.surface.Only(DrawOp::Box).empty());
  EXPECT_TRUE(g.surface.Only(DrawOp::FillBox).empty());
  EXPECT_EQ(g.surface.FindText("Usage"), nullptr);
}

TEST(Graph, AxesTicksAndDottedLines) {
  Graph g;
  g.graph.Clear();
  const std::vector<DrawOp> lines = g.surface.Only(DrawOp::Line);
  ASSERT_EQ(lines.size(), 3u + 5u + 5u);
  // x-axis, y-axis and the top tick, two pixels wide and solid
  const double a = 38;  // 2.5 pixels, halves to even
  const double expected[3][4] = {
      {kLeft, kBottom, kRight, kBottom}, {kLeft, kTop, kLeft, kBottom}, {kLeft - a, kTop, kLeft + a, kTop}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].x1, expected[i][0]);
    EXPECT_EQ(lines[i].y1, expected[i][1]);
    EXPECT_EQ(lines[i].x2, expected[i][2]);
    EXPECT_EQ(lines[i].y2, expected[i][3]);
    EXPECT_EQ(lines[i].width, 2);
    EXPECT_EQ(lines[i].style, DrawStyle::Solid);
  }
  for (int i = 1; i <= 5; ++i) {
    const DrawOp& tick = lines[2 + i];
    // The first tick is at 2282 - 380.4 = 1901.6, rounded to 1902, while its dotted line stays at
    // 1901.6.
    EXPECT_EQ(tick.y1, std::nearbyint(kBottom - i * kPlotHeight / 5));
    EXPECT_EQ(tick.width, 1);
    const DrawOp& dots = lines[7 + i];
    EXPECT_DOUBLE_EQ(dots.y1, kBottom - i * kPlotHeight / 5);  // not rounded
    EXPECT_EQ(dots.x1, kLeft);
    EXPECT_EQ(dots.x2, kRight - 5 * 15);
    EXPECT_EQ(dots.style, DrawStyle::Dot);
  }
  // A left label ends 5 pixels left of the axis, centred on its tick.
  const DrawOp* label = g.surface.FindText("100");
  ASSERT_NE(label, nullptr);
  // Three characters of 70 twips and the gap of 75: 564 - 210 - 75 = 279. The height is taken as 7
  // * 20 = 140 twips, so half of it puts the top at 380 - 70 = 310.
  EXPECT_EQ(label->x1, kLeft - 3 * 70 - 75);
  EXPECT_EQ(label->y1, kTop - 7 * 20 / 2.0);
}

struct MonthsCase {
  std::vector<int> months;
  std::vector<std::string> labels;
};

class GraphSlots : public testing::TestWithParam<MonthsCase> {};
// The slot after the last month is always there, and December is followed by January. Seven slots
// still carry full names; with eight, the names shrink to three letters.
TEST_P(GraphSlots, OneSlotPerMonthAndTheFollowingMonth) {
  Graph g;
  g.graph.Clear();
  for (int m : GetParam().months) g.graph.AddMonth(m, 1900, 60, 1000, 2000);
  // Clear has already drawn; dropping that leaves the operations of a single ReDraw to count.
  g.surface.ops.clear();
  g.graph.ReDraw();
  EXPECT_EQ(g.MonthLabels(), GetParam().labels);
  // The empty following month has its three bars as well, flat ones.
  EXPECT_EQ(g.Bars().size(), 3 * GetParam().labels.size());
  // Every slot's label starts at its first bar.
  const std::vector<DrawOp> bars = g.Bars(), labels = g.TextsInFont(9);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i].x1, bars[3 * i].x1);
    EXPECT_EQ(labels[i].y1, kBottom);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphSlots,
    testing::Values(MonthsCase{{3}, {"March", "April"}}, MonthsCase{{12}, {"December", "January"}},
                    MonthsCase{{1, 2, 3, 4, 5, 6}, {"January", "February", "March", "April", "May", "June", "July"}},
                    MonthsCase{{1, 2, 3, 4, 5, 6, 7}, {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug"}},
                    MonthsCase{{11, 12, 1}, {"November", "December", "January", "February"}}));

TEST(Graph, BarGeometryAndStyles) {
  Graph g;
  g.graph.Clear();
  g.graph.AddMonth(3, 1900, 120, 500000, 250000);
  g.surface.ops.clear();
  g.graph.ReDraw();
  // Tops 130 minutes and 500100 bytes; two slots of round(6387 / 2) = 3194 (halves to even).
  const double w = 3194, bw = w * 0.8 / 3;
  const double x1 = 1203;  // round(564 + 3194 - 2555.2)
  // Each start is rounded before the next is derived from it: 2054.73 becomes 2055, and 2055 +
  // 851.73 becomes 2907. Rounding only at the end would give 2906.
  const double x[3] = {x1, std::nearbyint(x1 + bw), std::nearbyint(std::nearbyint(x1 + bw) + bw)};
  // Heights of 1756, 1902 and 951 twips; both byte bars are measured against the same top.
  const double h[3] = {std::nearbyint(120.0 / 130 * kPlotHeight), std::nearbyint(500000.0 / 500100 * kPlotHeight),
                       std::nearbyint(250000.0 / 500100 * kPlotHeight)};
  const FillStyle styles[3] = {FillStyle::Solid, FillStyle::UpwardDiagonal, FillStyle::DownwardDiagonal};
  const Color fills[3] = {Color::Rgb(0, 255, 255), Color::Rgb(0, 0, 255), Color::Rgb(255, 0, 0)};
  const std::vector<DrawOp> bars = g.Bars(), whites = g.surface.Only(DrawOp::FillBox);
  ASSERT_EQ(bars.size(), 6u);
  ASSERT_EQ(whites.size(), 6u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(bars[k].x1, x[k]);
    // The right edge is not rounded: the first bar ends at 2054.73 and the second starts at 2055.
    EXPECT_DOUBLE_EQ(bars[k].x2, x[k] + bw);
    EXPECT_EQ(bars[k].y2, kBottom - h[k]);
    EXPECT_EQ(bars[k].fillStyle, styles[k]);
    EXPECT_EQ(bars[k].fill, fills[k]);
    EXPECT_EQ(bars[k].color, kBlack);
    EXPECT_EQ(whites[k].color, kWhite);  // the white ground under the hatching
    EXPECT_EQ(whites[k].x1, x[k]);
    EXPECT_EQ(whites[k].y2, kBottom - h[k]);
  }
  EXPECT_EQ(h[1], kPlotHeight - 0);  // 500000 of 500100 rounds to the full height
  // The empty trailing slot: flat bars in the right 80 % of the second slot.
  EXPECT_EQ(bars[3].x1, std::nearbyint(kLeft + 2 * w - w * 0.8));
  EXPECT_EQ(bars[3].y2, kBottom);
  // The x-axis is drawn again over the bars, after the picture was shown.
  const DrawOp& last = g.surface.ops.back();
  EXPECT_EQ(last.kind, DrawOp::Line);
  EXPECT_EQ(last.width, 2);
  EXPECT_EQ(last.x1, kLeft);
  EXPECT_EQ(last.x2, kRight);
  EXPECT_EQ(last.y1, kBottom);
  // Two operations follow Show, the axis line being the second, so a further drawing step after
  // Show breaks this index.
  EXPECT_EQ(g.surface.ops[g.surface.ops.size() - 3].kind, DrawOp::Show);
}

// A dark look's colours, as a dark desktop gives them.
const LookColors kDarkLook{Color::Rgb(49, 54, 59), Color::Rgb(239, 240, 241), Color::Rgb(35, 38, 41),
                           Color::Rgb(252, 252, 252)};

// The ground, the ground under the hatching, the axes, outlines and texts take the
// look's field colours; the bars keep theirs, the deep blue lightened on the dark ground.
TEST(Graph, DrawsInTheColoursOfTheLook) {
  // An empty graph and one with a month draw different things, and both must follow the look.
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "a month");
    Graph g;
    g.graph.SetColors(kDarkLook);
    if (!empty) g.graph.AddMonth(3, 1900, 120, 500000, 250000);
    g.surface.ops.clear();
    g.graph.ReDraw();
    EXPECT_EQ(g.surface.BackColor(), kDarkLook.field);
    // The loops below pass when there is nothing to loop over, hence these checks. Boxes have
    // none, because the empty graph draws no bars.
    ASSERT_FALSE(g.surface.Only(DrawOp::Line).empty());
    for (const DrawOp& op : g.surface.Only(DrawOp::Line)) EXPECT_EQ(op.color, kDarkLook.fieldText);
    ASSERT_FALSE(g.surface.Only(DrawOp::Text).empty());
    for (const DrawOp& op : g.surface.Only(DrawOp::Text)) EXPECT_EQ(op.color, kDarkLook.fieldText) << op.text;
    for (const DrawOp& op : g.surface.Only(DrawOp::FillBox)) EXPECT_EQ(op.color, kDarkLook.field);
    for (const DrawOp& op : g.surface.Only(DrawOp::Box)) EXPECT_EQ(op.color, kDarkLook.fieldText);
    if (empty) continue;
    const std::vector<DrawOp> bars = g.Bars();
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_EQ(bars[0].fill, Color::Rgb(0, 255, 255));
    EXPECT_EQ(bars[1].fill, Color::Rgb(96, 160, 255));
    EXPECT_EQ(bars[2].fill, Color::Rgb(255, 0, 0));
  }
}

TEST(Graph, LegendRowAlongTheTop) {
  Graph g;
  g.graph.AddMonth(1, 1900, 10, 10, 10);
  g.graph.ReDraw();
  // Legend boxes are known by their lower edge at y 30, two pixels down; bars start at kBottom.
  std::vector<DrawOp> boxes;
  for (const DrawOp& op : g.surface.Only(DrawOp::Box))
    if (op.y1 == 30) boxes.push_back(op);
  ASSERT_EQ(boxes.size(), 3u);
  const char* names[3] = {"Usage", "Transmitted Data", "Received Data"};
  double x = kLeft + 150;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(boxes[k].x1, x);
    EXPECT_EQ(boxes[k].x2, x + 300);
    EXPECT_EQ(boxes[k].y2, 180);
    const DrawOp* text = g.surface.FindText(names[k]);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->x1, x + 330);
    EXPECT_EQ(text->y1, 0);
    EXPECT_EQ(text->font.points, 7);
    EXPECT_FALSE(text->font.bold);
    // The next box starts 150 twips after the text: "Usage" starts at 714 + 330 = 1044 and is 5 *
    // 70 wide, so the second box is at 1544.
    x = text->x1 + 70.0 * std::string(names[k]).size() + 150;
  }
  EXPECT_EQ(boxes[0].fillStyle, FillStyle::Solid);
  EXPECT_EQ(boxes[1].fillStyle, FillStyle::UpwardDiagonal);
  EXPECT_EQ(boxes[2].fillStyle, FillStyle::DownwardDiagonal);
}

TEST(Graph, ScalesFollowTheLargestMonth) {
  Graph g;
  g.graph.AddMonth(1, 1900, 240, 999999, 5);
  g.graph.AddMonth(2, 1900, 100, 10, 20);
  g.graph.ReDraw();
  EXPECT_EQ(g.ScaleLabels(false), Vec<std::string>({"50", "100", "150", "200", "250"}));
  // The largest count of either direction in any month sets the one byte scale: 999999 gives a top
  // of 1000100, which is past 1000000 and so labelled in Mb.
  EXPECT_EQ(g.ScaleLabels(true), Vec<std::string>({"0.2", "0.4", "0.6", "0.8", "1.0"}));
  EXPECT_NE(g.surface.FindText("[Mb]"), nullptr);
}

TEST(Graph, MonthOutsideTheYearChangesNothing) {
  Graph g;
  g.graph.AddMonth(4, 1900, 10, 20, 30);
  const std::vector<GraphMonth> before = g.graph.Months();
  // The 999s would show if they were taken: the minutes' top would be 1000 and not the 20 that 10
  // gives.
  for (int m : {0, 13, -1}) g.graph.AddMonth(m, 1900, 999, 999, 999);
  EXPECT_EQ(g.graph.Months(), before);
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[1], (GraphMonth{5, 0, 0, 0}));
  g.graph.ReDraw();
  EXPECT_EQ(g.ScaleLabels(false), Vec<std::string>({"4", "8", "12", "16", "20"}));
}

// ScaleBytes(0) is 0, so a byte bar's height cannot be had by dividing by the top; those bars must
// come out flat while the minutes keep their own scale.
TEST(Graph, MonthsWithoutBytesStillShowTheirUsage) {
  Graph g;
  g.graph.AddMonth(5, 1900, 30, 0, 0);
  g.graph.ReDraw();
  EXPECT_EQ(g.MonthLabels(), Vec<std::string>({"May", "June"}));
  const std::vector<DrawOp> bars = g.Bars();
  ASSERT_EQ(bars.size(), 6u);
  EXPECT_EQ(bars[0].y2, kBottom - 1426);  // 30 of 40 minutes of 1902: 1426.5, halves to even
  EXPECT_EQ(bars[1].y2, kBottom);
  EXPECT_EQ(bars[2].y2, kBottom);
  EXPECT_NE(g.surface.FindText("[byte]"), nullptr);
}

// No Output call is made here, so each drawing method must cope without a surface. The month is
// still recorded, along with the empty one after it.
TEST(Graph, NothingIsDrawnWithoutASurface) {
  FixedRegionalFormats formats(".");
  UsageGraph graph(formats);
  graph.Clear();
  graph.AddMonth(1, 1900, 1, 1, 1);
  graph.ReDraw();
  graph.DrawLegends();
  EXPECT_EQ(graph.Months().size(), 2u);
}
