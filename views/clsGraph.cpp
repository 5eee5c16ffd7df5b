/*
 * Draws a bar graph of every month held, with usage minutes on the left scale and bytes on the
 * right. AddMonth completes the open last entry, appends another and tracks the maxima without
 * drawing; ReDraw turns those maxima into scales and paints the whole picture. The plot area has
 * to be computed before legends, axes or bars, since all of them take their positions from it.
 * More months make narrower slots, as nothing scrolls.
 */
#include "views/clsGraph.h"

#include <algorithm>
#include <cmath>

#include "views/GraphScales.h"

namespace {
constexpr Color kBlack = Color::Rgb(0, 0, 0);
constexpr Color kWhite = Color::Rgb(255, 255, 255);
constexpr Color kCyan = Color::Rgb(0, 255, 255);
constexpr Color kBlue = Color::Rgb(0, 0, 255);
constexpr Color kRed = Color::Rgb(255, 0, 0);

// To the nearest, halves to even (the default rounding mode).
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Returns an empty text when there are only blanks; the early return also keeps npos out of the
// length calculation below.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

// The list starts with its open entry and never becomes empty, which months.back() relies on. The
// caller keeps the formats alive.
clsGraph::clsGraph(const RegionalFormats& regional) : formats(regional), months(1) {}

void clsGraph::AddMonth(int iMonth, int /*iYear*/, std::int64_t lUsageMinutes, std::int64_t lTransmitted,
                        std::int64_t lReceived) {
  if (iMonth > 12 || iMonth <= 0) return;
  // This reference is valid only until the push_back below, which may move the entries.
  GraphMonth& last = months.back();
  last.iMonth = static_cast<std::int16_t>(iMonth);
  last.lUsageMinutes = lUsageMinutes;
  last.lTransmitted = lTransmitted;
  last.lReceived = lReceived;
  lMaxUsage = std::max(lMaxUsage, lUsageMinutes);
  lMaxTransmitted = std::max(lMaxTransmitted, lTransmitted);
  lMaxReceived = std::max(lMaxReceived, lReceived);
  // After December the number is 13; DrawMonth wraps it to January when it picks the name.
  months.push_back(GraphMonth{static_cast<std::int16_t>(iMonth + 1), 0, 0, 0});
}

// The maxima go back to zero too, or old peaks would flatten the bars of months added later.
void clsGraph::Clear() {
  months.assign(1, GraphMonth{});
  lMaxUsage = lMaxTransmitted = lMaxReceived = 0;
  ReDraw();
}

// The margins are 7.5 per cent left and right, 15 above and 10 below. The size comes from the
// rounded edges, so iLeft + iWidth is exactly iRight.
void clsGraph::CalcGraphArea() {
  const double w = picOutput->ScaleWidth(), h = picOutput->ScaleHeight();
  iLeft = Round(w * 0.075);
  iRight = Round(w - w * 0.075);
  iTop = Round(h * 0.15);
  iBottom = Round(h - h * 0.1);
  iWidth = iRight - iLeft;
  iHeight = iBottom - iTop;
}

void clsGraph::SetForeColor(Color color) {
  foreColor = color;
  picOutput->SetForeColor(color);
}

// Sends the whole font, so a change to font.bold reaches the surface only through this call.
void clsGraph::SetFontSize(double points) {
  font.points = points;
  picOutput->SetFont(font);
}

void clsGraph::SetDrawWidth(int pixels) { picOutput->SetDrawWidth(pixels); }
void clsGraph::SetDrawStyle(DrawStyle style) { picOutput->SetDrawStyle(style); }

// Styles 1 to 3 are the usage, transmitted and received bars, for graph and legend alike. Style 0
// is the plain state with a 10 point font; it leaves fillStyle as it was.
void clsGraph::SetBarStyle(int k) {
  static const Color kFills[] = {kWhite, kCyan, kBlue, kRed};
  static const FillStyle kStyles[] = {FillStyle::Transparent, FillStyle::Solid, FillStyle::UpwardDiagonal,
                                      FillStyle::DownwardDiagonal};
  if (k < 0 || k > 3) return;
  SetDrawStyle(DrawStyle::Solid);
  SetDrawWidth(1);
  SetForeColor(kBlack);
  fillColor = kFills[k];
  if (k == 0) {
    font.bold = false;
    SetFontSize(10);
  } else {
    fillStyle = kStyles[k];
  }
}

void clsGraph::ReDraw() {
  if (!picOutput) return;
  // A single entry is the open one, so empty axes ending at 100 minutes and 100000 bytes are
  // drawn.
  if (months.size() == 1) {
    picOutput->Clear();
    CalcGraphArea();
    DrawAxes(100, 100000);
    return;
  }
  CalcGraphArea();
  const std::int64_t p = ScaleMinutes(lMaxUsage);
  const std::int64_t q = ScaleBytes(std::max(lMaxTransmitted, lMaxReceived));
  picOutput->Clear();
  DrawLegends();
  DrawAxes(p, q);
  SetBarStyle(0);
  // The open entry takes a slot as well: twelve added months make 13 slots, and a width of 520
  // gives each 40.
  const double w = Round(static_cast<double>(iWidth) / static_cast<double>(months.size()));
  for (std::size_t i = 0; i < months.size(); ++i) DrawMonth(i, w, p, q);
  picOutput->Show();
  // Restores the bottom axis where the bars have covered it.
  SetDrawWidth(2);
  picOutput->Line(iLeft, iBottom, iRight, iBottom, foreColor);
}

void clsGraph::DrawAxes(std::int64_t p, std::int64_t q) {
  const double px = picOutput->PixelWidth();
  const double a = Round(2.5 * px);
  const double left = iLeft, bottom = iBottom, top = iTop;
  SetDrawStyle(DrawStyle::Solid);
  SetDrawWidth(2);
  picOutput->Line(left, bottom, left + iWidth, bottom, foreColor);
  picOutput->Line(left, top, left, top + iHeight, foreColor);
  picOutput->Line(left - a, top, left + a, top, foreColor);

  SetDrawWidth(1);
  SetFontSize(7);
  picOutput->Text(left + iWidth, 0, "[" + FormatScaleBytes(0, q, formats).unit + "]");
  picOutput->Text(left - picOutput->TextWidth("[min]  "), 0, "[min]");
  for (int i = 1; i <= 5; ++i) {
    // Tick i lies i fifths of the height above the bottom: with bottom 180 and height 150 they
    // fall at 150, 120, 90, 60 and 30, the last at the top.
    const double y = Round(bottom - i * iHeight / 5.0);
    picOutput->Line(left - a, y, left + a, y, foreColor);
    const std::string minutes = std::to_string(p / 5 * i);
    picOutput->Text(left - picOutput->TextWidth(minutes) - 5 * px, y - picOutput->TextHeight(minutes) / 2, minutes);
    // The same q goes in for each tick and for the heading, so numbers and unit are formatted
    // against one scale.
    const std::string bytes =
        FormatScaleBytes(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(q) / 5 * i)), q, formats)
            .number;
    picOutput->Text(left + iWidth, y - picOutput->TextHeight(bytes) / 2, bytes);
  }
  SetDrawStyle(DrawStyle::Dot);
  for (int i = 1; i <= 5; ++i) {
    const double y = bottom - i * iHeight / 5.0;
    picOutput->Line(left, y, left + iWidth - 5 * px, y, foreColor);
  }
  // Leaves the dotted style behind, so that later lines are not dotted.
  SetDrawStyle(DrawStyle::Solid);
}

void clsGraph::DrawMonth(std::size_t i, double w, std::int64_t p, std::int64_t q) {
  const GraphMonth& m = months[i];
  const auto height = [&](std::int64_t value, std::int64_t top) {
    // A scale of zero bytes has nothing to show: its bars stay flat, the month is still drawn.
    return top == 0 ? 0 : Round(static_cast<double>(value) / static_cast<double>(top) * iHeight);
  };
  // Usage is measured against p, both byte counts against q: 30 minutes on a scale of 100 with a
  // height of 150 give a bar of 45.
  const int h[3] = {height(m.lUsageMinutes, p), height(m.lTransmitted, q), height(m.lReceived, q)};
  const double bw = w * 0.8 / 3;
  const int x1 = Round(iLeft + w * static_cast<double>(i + 1) - w * 0.8);
  const int x2 = Round(x1 + bw);
  const int x3 = Round(x2 + bw);
  const int x[3] = {x1, x2, x3};
  for (int k = 0; k < 3; ++k) {
    SetForeColor(kWhite);
    // Blanks out the grid behind the bar, which a hatched fill alone would not hide.
    picOutput->FillBox(x[k], iBottom, x[k] + bw, iBottom - h[k], foreColor);
    SetBarStyle(k + 1);
    picOutput->Box(x[k], iBottom, x[k] + bw, iBottom - h[k], foreColor, fillStyle, fillColor);
  }
  const int month = (m.iMonth - 1) % 12 + 1;
  SetFontSize(9);
  // Up to seven entries, the open one included, get the long name.
  picOutput->Text(x1, iBottom, Trim(formats.MonthName(month, months.size() > 7)));
}

void clsGraph::DrawLegends() {
  if (!picOutput) return;
  const double px = picOutput->PixelWidth(), py = picOutput->PixelHeight();
  static const char* const kNames[] = {"Usage", "Transmitted Data", "Received Data"};
  // Drawn right after the surface was cleared, so the print position starts at 0.
  double x = iLeft + 10 * px;
  // The axis font, whatever was drawn last.
  font.bold = false;
  // Also passes on the cleared bold flag. The size holds for all three names, as SetBarStyle
  // touches the font only for style 0.
  SetFontSize(7);
  for (int k = 1; k <= 3; ++k) {
    SetBarStyle(k);
    picOutput->Box(x, 2 * py, x + 20 * px, 12 * py, foreColor, fillStyle, fillColor);
    const double textX = x + 20 * px + 2 * px;
    picOutput->Text(textX, 0, kNames[k - 1]);
    x = textX + picOutput->TextWidth(kNames[k - 1]) + 10 * px;
  }
}
