/*
 * Checks the rate table, a grid of 7 days by 24 hours, through the codes it stores and the
 * operations it sends to a recording surface. Tests that need a filled table build a Drawn, whose
 * list of operations starts empty, so what they read there comes from their own calls. The
 * expected numbers share one geometry: the grid begins at x 32 and y 18, with columns 16 wide and
 * rows 14 high. A cell's fill therefore begins at x 34 + 16 * hour and y 20 + 14 * (day - 1).
 */
#include "costs/RateTable.h"

#include <gtest/gtest.h>

#include "tests/costs/RecordingSurface.h"

namespace {

const Color kGrey = Color::Rgb(128, 128, 128);
const Color kRed = Color::Rgb(255, 0, 0);
const Color kCyan = Color::Rgb(0, 255, 255);

struct Position {
  float at;
  int expected;
};

class HourFromX : public testing::TestWithParam<Position> {};
TEST_P(HourFromX, IsTheColumnUnderThePosition) {
  EXPECT_EQ(RateTable().GetHourFromX(GetParam().at), GetParam().expected) << GetParam().at;
}
// The column is (x - 32) / 16 rounded down, not toward zero: 31.5 must give -1, where truncation
// would give column 0. The right border, 416, gives 24, one past the last hour, so a result still
// needs a range check before use. Huge positions stop at the 16-bit limits instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Columns, HourFromX,
                         testing::Values(Position{32, 0}, Position{47.9f, 0}, Position{48, 1}, Position{415, 23},
                                         Position{416, 24}, Position{20, -1}, Position{31.5f, -1}, Position{0, -2},
                                         Position{1e9f, 32767}, Position{-1e9f, -32768}));

class DayFromY : public testing::TestWithParam<Position> {};
TEST_P(DayFromY, IsTheRowUnderThePositionCountingSundayAsOne) {
  EXPECT_EQ(RateTable().GetDayFromY(GetParam().at), GetParam().expected) << GetParam().at;
}
// Rounded down in the same way, then one is added: 10 lies 8 above the grid, so -1 + 1 = 0, while
// 3 lies 15 above, more than one row, so -2 + 1 = -1.
INSTANTIATE_TEST_SUITE_P(Rows, DayFromY,
                         testing::Values(Position{18, 1}, Position{31, 1}, Position{32, 2}, Position{115, 7},
                                         Position{116, 8}, Position{10, 0}, Position{3, -1}, Position{1e9f, 32767}));

// A table in three colours with Monday 8:00 to 17:59 in zone 2, drawing at once.
struct Drawn {
  // Declared before rates, so it is built first and destroyed last, and the pointer given to
  // Output stays valid for as long as rates lives.
  RecordingSurface picture{433, 129};
  RateTable rates;
  Drawn() {
    rates.Output(&picture);
    rates.RateColor1(kGrey);
    rates.RateColor2(kRed);
    rates.RateColor3(kCyan);
    // These 168 calls only store, as autoRedraw is not on yet; the one ReDraw below draws them
    // together.
    for (std::int16_t day = 1; day <= 7; ++day)
      for (std::int16_t hour = 0; hour < 24; ++hour)
        rates.SetData(hour, day, day == 2 && hour >= 8 && hour <= 17 ? 2 : 1);
    rates.ReDraw();
    rates.autoRedraw = true;
    picture.ops.clear();
  }
};

TEST(RateTable, SetDataStoresTheCodeAndDrawsThatCellAtOnce) {
  Drawn d;
  d.rates.SetData(8, 2, 3);  // Monday 8:00, in the third row and the ninth column
  EXPECT_EQ(d.rates.GetHourDaySetting(8, 2), 3);
  const auto fills = d.picture.Of("fill");
  ASSERT_EQ(fills.size(), 1u);
  // x is 34 + 16 * 8 = 162 and y is 20 + 14 * (2 - 1) = 34; the far corner lies 11 further right
  // and 9 further down.
  EXPECT_EQ(fills[0], (DrawnOp{"fill", 162, 34, 173, 43, kCyan, "", false}));
  EXPECT_EQ(d.picture.ops.back().kind, "show");

  d.picture.ops.clear();
  d.rates.SetData(23, 7, 2);  // the last cell of the grid
  EXPECT_EQ(d.picture.Of("fill").at(0), (DrawnOp{"fill", 402, 104, 413, 113, kRed, "", false}));
}

struct OutOfRange {
  int hour, day, code;
};
class SetDataOutOfRange : public testing::TestWithParam<OutOfRange> {};
TEST_P(SetDataOutOfRange, ChangesNothingAndDrawsNothing) {
  Drawn d;
  RateTable before = d.rates;
  const OutOfRange c = GetParam();
  d.rates.SetData(static_cast<std::int16_t>(c.hour), static_cast<std::int16_t>(c.day),
                  static_cast<std::int16_t>(c.code));
  EXPECT_TRUE(d.picture.ops.empty());
  // Every cell is compared, not just the one named, so that an index landing in another cell shows
  // too: in a table laid out day by day, hour 24 of day 1 would be hour 0 of day 2.
  for (std::int16_t day = 1; day <= 7; ++day)
    for (std::int16_t hour = 0; hour < 24; ++hour)
      ASSERT_EQ(d.rates.GetHourDaySetting(hour, day), before.GetHourDaySetting(hour, day));
}
// Hours run from 0 to 23, days from 1 to 7 and codes from 1 to 3, and each case breaks one of
// these limits by one. As code 0 is refused, SetData cannot turn a set cell back into an empty
// one.
INSTANTIATE_TEST_SUITE_P(Cases, SetDataOutOfRange,
                         testing::Values(OutOfRange{24, 1, 2}, OutOfRange{5, 0, 2}, OutOfRange{5, 1, 4},
                                         OutOfRange{5, 1, 0}, OutOfRange{-1, 2, 2}, OutOfRange{5, 8, 2}));

// A cell never set reads as zero as well, so a zero does not tell an empty cell from a place
// outside the table.
TEST(RateTable, ReadingOutsideTheTableGivesZero) {
  Drawn d;
  EXPECT_EQ(d.rates.GetHourDaySetting(-1, 3), 0);
  EXPECT_EQ(d.rates.GetHourDaySetting(3, 8), 0);
  EXPECT_EQ(d.rates.GetHourDaySetting(24, 1), 0);
  EXPECT_EQ(d.rates.GetHourDaySetting(3, 0), 0);
  EXPECT_EQ(d.rates.GetHourDaySetting(23, 7), 1);
  EXPECT_EQ(d.rates.GetHourDaySetting(17, 2), 2);
  EXPECT_EQ(RateTable().GetHourDaySetting(0, 1), 0);  // a new table holds no zones
}

TEST(RateTable, WithoutAutoRedrawChangesAreOnlyStoredUntilReDraw) {
  RecordingSurface picture(433, 129);
  RateTable rates;
  rates.Output(&picture);
  rates.SetData(0, 1, 1);
  rates.SetData(5, 4, 3);
  // Colours set after the cells still apply, because a cell keeps its code and the colour is
  // looked up when it is drawn.
  rates.RateColor1(kGrey);
  rates.RateColor3(kCyan);
  EXPECT_TRUE(picture.ops.empty());

  rates.ReDraw();
  // Only the two cells set are drawn; the others have no zone and no colour.
  const auto fills = picture.Of("fill");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0], (DrawnOp{"fill", 34, 20, 45, 29, kGrey, "", false}));
  EXPECT_EQ(fills[1], (DrawnOp{"fill", 114, 62, 125, 71, kCyan, "", false}));
}

TEST(RateTable, AColourChangeRedrawsEveryCellInTheNewColourWhenDrawingAtOnce) {
  Drawn d;
  d.rates.RateColor2(Color::Rgb(0, 0, 255));
  const auto fills = d.picture.Of("fill");
  ASSERT_EQ(fills.size(), 168u);
  int blue = 0;
  for (const DrawnOp& f : fills) blue += f.color == Color::Rgb(0, 0, 255) ? 1 : 0;
  // Monday 8 to 17, both included, is ten hours; the other 158 fills keep their colours but are
  // drawn again all the same.
  EXPECT_EQ(blue, 10);
  // Day by day, hour by hour: Sunday 0:00 first, Saturday 23:00 last.
  EXPECT_EQ(fills.front().x1, 34);
  EXPECT_EQ(fills.front().y1, 20);
  EXPECT_EQ(fills.back().x1, 402);
  EXPECT_EQ(fills.back().y1, 104);
}

TEST(RateTable, ReDrawClearsThenDrawsSunkenGridLabelsAndCells) {
  Drawn d;
  d.rates.ReDraw();
  const auto& ops = d.picture.ops;
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front().kind, "clear");
  EXPECT_EQ(ops.back().kind, "show");

  const auto lines = d.picture.Of("line");
  // The first two passes draw one line for each of the 7 rows and 24 columns, 31 in all. The last
  // draws borders, one more each way: 8 + 25 = 33. Rows come before columns in a pass, so the
  // second pass has its first column at 31 + 7 = 38.
  ASSERT_EQ(lines.size(), 31u + 31u + 33u);
  const Color dark = Color::System(SystemColor::DarkShadow3D);
  const Color light = Color::System(SystemColor::Highlight3D);
  const Color face = Color::System(SystemColor::ButtonFace);
  // First pass: inner top edges across the grid, then inner left edges down it.
  EXPECT_EQ(lines[0], (DrawnOp{"line", 32, 19, 416, 19, dark, "", false}));
  EXPECT_EQ(lines[6], (DrawnOp{"line", 32, 103, 416, 103, dark, "", false}));
  EXPECT_EQ(lines[7], (DrawnOp{"line", 33, 18, 33, 116, dark, "", false}));
  EXPECT_EQ(lines[30], (DrawnOp{"line", 401, 18, 401, 116, dark, "", false}));
  // Second pass: inner bottom and right edges.
  EXPECT_EQ(lines[31], (DrawnOp{"line", 32, 31, 416, 31, light, "", false}));
  EXPECT_EQ(lines[38], (DrawnOp{"line", 47, 18, 47, 116, light, "", false}));
  EXPECT_EQ(lines[61], (DrawnOp{"line", 415, 18, 415, 116, light, "", false}));
  // Last pass: every border, the outer ones included.
  EXPECT_EQ(lines[62], (DrawnOp{"line", 32, 18, 416, 18, face, "", false}));
  EXPECT_EQ(lines[69], (DrawnOp{"line", 32, 116, 416, 116, face, "", false}));
  EXPECT_EQ(lines[70], (DrawnOp{"line", 32, 18, 32, 116, face, "", false}));
  EXPECT_EQ(lines[94], (DrawnOp{"line", 416, 18, 416, 116, face, "", false}));

  // Grid before labels before cells.
  const auto firstOf = [&ops](const std::string& kind) {
    // A kind that never occurs gives ops.size(), which is above every real index. Missing fills
    // would thus pass the order check, and the count of fills at the end is what catches them.
    for (std::size_t i = 0; i < ops.size(); ++i)
      if (ops[i].kind == kind) return i;
    return ops.size();
  };
  EXPECT_LT(firstOf("line"), firstOf("text"));
  EXPECT_LT(firstOf("text"), firstOf("fill"));
  EXPECT_EQ(d.picture.Of("fill").size(), 168u);
}

TEST(RateTable, DayNamesEndLeftOfTheGridAndHourNumbersSitAboveTheirColumns) {
  Drawn d;
  d.rates.DayNames({"Su", "Mo", "Tu", "We", "Th", "Fr", "Sat"});
  d.rates.ReDraw();
  const auto texts = d.picture.Of("text");
  // Seven day names, then 24 hour numbers, so texts[7 + hour] carries the number hour + 1. A
  // number 12 wide is centred in its column of 16, 2 in from the border: 32 + 16 * 9 + 2 = 178 for
  // "10".
  ASSERT_EQ(texts.size(), 31u);
  // Right-aligned 3 units left of the grid, the top of each at the top of its row.
  EXPECT_EQ(texts[0], (DrawnOp{"text", 32 - 12 - 3, 18, 0, 0, {}, "Su", false}));
  EXPECT_EQ(texts[1], (DrawnOp{"text", 17, 32, 0, 0, {}, "Mo", false}));
  EXPECT_EQ(texts[6], (DrawnOp{"text", 32 - 18 - 3, 102, 0, 0, {}, "Sat", false}));
  // "01" over the column of hour 0, ending 1 unit above the grid; "24" over hour 23.
  EXPECT_EQ(texts[7], (DrawnOp{"text", 34, 18 - 13 - 1, 0, 0, {}, "01", false}));
  EXPECT_EQ(texts[16], (DrawnOp{"text", 178, 4, 0, 0, {}, "10", false}));
  EXPECT_EQ(texts[30], (DrawnOp{"text", 402, 4, 0, 0, {}, "24", false}));

  // Day names in bold black, hours not bold.
  const auto fonts = d.picture.Of("font");
  ASSERT_EQ(fonts.size(), 2u);
  EXPECT_TRUE(fonts[0].bold);
  EXPECT_FALSE(fonts[1].bold);
  EXPECT_EQ(d.picture.Of("fore").at(0).color, Color::Rgb(0, 0, 0));
}

// A dark look: the picture takes the window's ground, cleared once, and the labels its
// text; the sunken grid keeps the system's colours, which the picture takes from the look.
TEST(RateTable, DrawsOnTheGroundAndInTheTextOfTheLook) {
  Drawn d;
  const LookColors dark{Color::Rgb(49, 54, 59), Color::Rgb(239, 240, 241), Color::Rgb(35, 38, 41),
                        Color::Rgb(252, 252, 252)};
  d.rates.SetColors(dark);
  // Unlike the RateColor setters, SetColors does not draw even with autoRedraw on; the new look
  // appears with the next ReDraw.
  EXPECT_TRUE(d.picture.ops.empty());
  d.rates.ReDraw();
  EXPECT_EQ(d.picture.BackColor(), dark.face);
  ASSERT_EQ(d.picture.Of("clear").size(), 1u);
  EXPECT_EQ(d.picture.ops.front(), (DrawnOp{"clear", 0, 0, 0, 0, dark.face, "", false}));
  ASSERT_EQ(d.picture.Of("fore").size(), 1u);
  EXPECT_EQ(d.picture.Of("fore")[0].color, dark.faceText);
  for (const DrawnOp& line : d.picture.Of("line")) EXPECT_TRUE(line.color.system);
}

TEST(RateTable, DrawsNothingWithoutAPicture) {
  RateTable rates;
  // Switched on so that SetData and RateColor2 would draw too, not only ReDraw; the code must be
  // stored all the same.
  rates.autoRedraw = true;
  rates.SetData(1, 1, 2);
  rates.RateColor2(kRed);
  rates.ReDraw();
  EXPECT_EQ(rates.GetHourDaySetting(1, 1), 2);
}

}  // namespace
