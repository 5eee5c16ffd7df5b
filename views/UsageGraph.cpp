/*
 * Collects monthly figures and paints them as groups of three bars between a minutes scale and a
 * bytes scale. The list of entries always ends in an empty one: adding a month fills it and
 * appends the next, without drawing. The maxima over all entries set the scales, so they stay the
 * same whichever entries are shown. ReDraw first works out the plot area, which the axes, legends
 * and bars all read, then clears the surface and draws legends, axes and bars in that order. The
 * helpers pass on pen, fill and font through members, so each drawing step sets what it needs
 * before it draws.
 */
#include "views/UsageGraph.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Translation.h"
#include "views/GraphScales.h"

namespace {
constexpr Color kCyan = Color::Rgb(0, 255, 255);
constexpr Color kBlue = Color::Rgb(0, 0, 255);
// The blue of the transmitted bars on a dark ground, where the deep one hardly shows.
constexpr Color kLightBlue = Color::Rgb(96, 160, 255);
constexpr Color kRed = Color::Rgb(255, 0, 0);

// Darker than the middle grey, by the eye's weights of red, green and blue.
bool IsDark(Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b < 128; }

// To the nearest, halves to even (the default rounding mode).
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// Strips blanks only, not tabs; a text of nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

// Starts with the one empty entry that the adding methods fill through back(). The formats are
// held by reference and must outlive the graph.
UsageGraph::UsageGraph(const RegionalFormats& regional) : formats_(regional), months_(1) {}

void UsageGraph::AddMonth(int month, int /*year*/, std::int64_t usageMinutes, std::int64_t transmitted,
                          std::int64_t received) {
  if (month > 12 || month <= 0) return;
  months_.back().month = static_cast<std::int16_t>(month);
  // December appends month 13, which LabelText turns back into January.
  FillLastAndAppend(usageMinutes, transmitted, received, GraphMonth{static_cast<std::int16_t>(month + 1), 0, 0, 0, {}});
}

// The labels take the place of month numbers, so periods that are not calendar months can be
// shown. The following label stands under the empty entry until the next call overwrites it.
void UsageGraph::AddLabelled(const GraphLabel& label, const GraphLabel& following, std::int64_t usageMinutes,
                             std::int64_t transmitted, std::int64_t received) {
  months_.back().label = label;
  FillLastAndAppend(usageMinutes, transmitted, received, GraphMonth{0, 0, 0, 0, following});
}

void UsageGraph::FillLastAndAppend(std::int64_t usageMinutes, std::int64_t transmitted, std::int64_t received,
                                   GraphMonth next) {
  GraphMonth& last = months_.back();
  last.usageMinutes = usageMinutes;
  last.transmitted = transmitted;
  last.received = received;
  // The maxima only grow until Clear resets them.
  maxUsage_ = std::max(maxUsage_, usageMinutes);
  maxTransmitted_ = std::max(maxTransmitted_, transmitted);
  maxReceived_ = std::max(maxReceived_, received);
  // Appending may move the entries and leave the reference last dangling, so all its figures are
  // written before this.
  months_.push_back(std::move(next));
  firstShown_ = LastFirstShown();
}

// The limit also keeps ShownCount from subtracting past zero, which would wrap round in its
// unsigned type.
void UsageGraph::SetFirstShown(std::size_t first) { firstShown_ = std::min(first, LastFirstShown()); }

void UsageGraph::Clear() {
  months_.assign(1, GraphMonth{});
  firstShown_ = 0;
  maxUsage_ = maxTransmitted_ = maxReceived_ = 0;
  ReDraw();
}

// Needs a surface. The margins are 7.5% at each side, 15% above and 10% below: a surface of 1000
// by 400 gives left 75, right 925, top 60 and bottom 360, so a plot of 850 by 300.
void UsageGraph::CalcGraphArea() {
  const double w = surface_->ScaleWidth(), h = surface_->ScaleHeight();
  left_ = Round(w * 0.075);
  right_ = Round(w - w * 0.075);
  top_ = Round(h * 0.15);
  bottom_ = Round(h - h * 0.1);
  width_ = right_ - left_;
  height_ = bottom_ - top_;
}

void UsageGraph::ClearToGround() {
  // Setting the ground clears the picture too.
  if (surface_->BackColor() == colors_.field) surface_->Clear();
  else surface_->SetBackColor(colors_.field);
}

// The colour is also kept here because the line and box calls pass it explicitly.
void UsageGraph::SetForeColor(Color color) {
  foreColor_ = color;
  surface_->SetForeColor(color);
}

void UsageGraph::SetFontSize(double points) {
  font_.points = points;
  surface_->SetFont(font_);
}

void UsageGraph::SetDrawWidth(int pixels) { surface_->SetDrawWidth(pixels); }
void UsageGraph::SetDrawStyle(DrawStyle style) { surface_->SetDrawStyle(style); }

// Styles 1 to 3 are the usage, transmitted and received bars, shared by the legend and the months
// so that they match. Style 0 resets the font instead and leaves the fill style as it was. Any
// other k changes nothing.
void UsageGraph::SetBarStyle(int k) {
  const Color fills[] = {colors_.field, kCyan, IsDark(colors_.field) ? kLightBlue : kBlue, kRed};
  static const FillStyle kStyles[] = {FillStyle::Transparent, FillStyle::Solid, FillStyle::UpwardDiagonal,
                                      FillStyle::DownwardDiagonal};
  if (k < 0 || k > 3) return;
  SetDrawStyle(DrawStyle::Solid);
  SetDrawWidth(1);
  SetForeColor(colors_.fieldText);
  fillColor_ = fills[k];
  if (k == 0) {
    font_.bold = false;
    SetFontSize(10);
  } else {
    fillStyle_ = kStyles[k];
  }
}

void UsageGraph::ReDraw() {
  if (!surface_) return;
  // With only the empty entry there are no maxima to scale by, so bare axes are drawn for 100
  // minutes and 100000 bytes, without legends or bars.
  if (months_.size() == 1) {
    ClearToGround();
    SetForeColor(colors_.fieldText);
    CalcGraphArea();
    DrawAxes(100, 100000);
    return;
  }
  CalcGraphArea();
  const std::int64_t p = ScaleMinutes(maxUsage_);
  // Both kinds of bytes share one scale, so their bars can be compared by height.
  const std::int64_t q = ScaleBytes(std::max(maxTransmitted_, maxReceived_));
  ClearToGround();
  DrawLegends();
  DrawAxes(p, q);
  SetBarStyle(0);
  const std::size_t shown = ShownCount();
  // The slot is a whole number: 850 over 13 entries is 65.38, so 65.
  const double w = Round(static_cast<double>(width_) / static_cast<double>(shown));
  const LabelPlan labels = PlanLabels(w);
  for (std::size_t i = 0; i < shown; ++i) DrawMonth(i, w, p, q, labels);
  surface_->Show();
  // The bars stand on the baseline and paint over it, so it is drawn again on top of them.
  SetDrawWidth(2);
  surface_->Line(left_, bottom_, right_, bottom_, foreColor_);
}

// p is the top of the minutes scale at the left, q the top of the bytes scale at the right; both
// are split into five steps.
void UsageGraph::DrawAxes(std::int64_t p, std::int64_t q) {
  const double px = surface_->PixelWidth();
  const double a = Round(2.5 * px);
  const double left = left_, bottom = bottom_, top = top_;
  SetDrawStyle(DrawStyle::Solid);
  SetDrawWidth(2);
  surface_->Line(left, bottom, left + width_, bottom, foreColor_);
  surface_->Line(left, top, left, top + height_, foreColor_);
  surface_->Line(left - a, top, left + a, top, foreColor_);

  SetDrawWidth(1);
  SetFontSize(7);
  // The unit is asked for with the same q as the numbers below, so that both follow one scale.
  surface_->Text(left + width_, 0, "[" + Tr("Graph", FormatScaleBytes(0, q, formats_).unit.c_str()) + "]");
  const std::string minutesUnit = Tr("Graph", "[min]");
  surface_->Text(left - surface_->TextWidth(minutesUnit + "  "), 0, minutesUnit);
  for (int i = 1; i <= 5; ++i) {
    const double y = Round(bottom - i * height_ / 5.0);
    surface_->Line(left - a, y, left + a, y, foreColor_);
    // The whole division comes first, so the top label reads p only when p is a multiple of five:
    // 100 gives 20, 40, 60, 80 and 100.
    const std::string minutes = std::to_string(p / 5 * i);
    surface_->Text(left - surface_->TextWidth(minutes) - 5 * px, y - surface_->TextHeight(minutes) / 2, minutes);
    const std::string bytes =
        FormatScaleBytes(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(q) / 5 * i)), q, formats_).number;
    surface_->Text(left + width_, y - surface_->TextHeight(bytes) / 2, bytes);
  }
  SetDrawStyle(DrawStyle::Dot);
  for (int i = 1; i <= 5; ++i) {
    const double y = bottom - i * height_ / 5.0;
    surface_->Line(left, y, left + width_ - 5 * px, y, foreColor_);
  }
  SetDrawStyle(DrawStyle::Solid);
}

std::string UsageGraph::LabelText(const GraphMonth& m, bool abbreviated) const {
  // Maps 13 to 1 and leaves 1 to 12 as they are.
  if (m.label == GraphLabel{}) return Trim(formats_.MonthName((m.month - 1) % 12 + 1, abbreviated));
  return Trim(abbreviated ? m.label.abbreviated : m.label.full);
}

UsageGraph::LabelPlan UsageGraph::PlanLabels(double slotWidth) {
  // Each label starts where its bars do and has its slot, less a gap wider than a
  // space, so that the eye never joins two labels.
  const double gap = 12 * surface_->PixelWidth();
  const double room = slotWidth - gap;
  const std::size_t shown = ShownCount();
  const auto widest = [&](bool abbreviated, double points) {
    // The width is measured in the surface's current font, so the size is set first. It stays at
    // the last size tried; DrawMonth sets the planned one before each label.
    SetFontSize(points);
    double most = 0;
    for (std::size_t i = 0; i < shown; ++i)
      most = std::max(most, surface_->TextWidth(LabelText(months_[firstShown_ + i], abbreviated)));
    return most;
  };
  // Many months never take the long names, as before.
  const bool longNames = shown <= 7;
  // Tried from the most readable to the smallest, and the first that fits wins. The count includes
  // the empty entry, so full names are tried for up to six filled months.
  for (const auto& [abbreviated, points] :
       {std::pair{false, 9.0}, std::pair{true, 9.0}, std::pair{true, 8.0}, std::pair{true, 7.0}}) {
    if (!abbreviated && !longNames) continue;
    if (widest(abbreviated, points) <= room) return LabelPlan{abbreviated, points, 1};
  }
  const double most = widest(true, 7);
  // A label may run over the slots of the skipped ones: with a width of 70, a gap of 12 and slots
  // of 65, 82 / 65 rounds up to every second label.
  const auto step = static_cast<std::size_t>(std::ceil((most + gap) / slotWidth));
  return LabelPlan{true, 7, std::max<std::size_t>(step, 1)};
}

// Slot i of the shown ones.
void UsageGraph::DrawMonth(std::size_t i, double w, std::int64_t p, std::int64_t q, const LabelPlan& labels) {
  const GraphMonth& m = months_[firstShown_ + i];
  const auto height = [&](std::int64_t value, std::int64_t top) {
    // A scale of zero bytes has nothing to show: its bars stay flat, the month is still drawn.
    return top == 0 ? 0 : Round(static_cast<double>(value) / static_cast<double>(top) * height_);
  };
  // Usage has its own scale: 50 minutes on a scale of 100 in a plot 300 high give a bar of 150.
  const int h[3] = {height(m.usageMinutes, p), height(m.transmitted, q), height(m.received, q)};
  const double bw = w * 0.8 / 3;
  // The bars fill the right 80% of the slot and the rest separates the months. With left 75 and w
  // 65, the first slot's bars start at 88, 105 and 122.
  const int x1 = Round(left_ + w * static_cast<double>(i + 1) - w * 0.8);
  const int x2 = Round(x1 + bw);
  const int x3 = Round(x2 + bw);
  const int x[3] = {x1, x2, x3};
  for (int k = 0; k < 3; ++k) {
    // Ground colour goes under the bar first, so the dotted lines do not show through a hatched
    // fill. SetBarStyle then brings back the text colour for the outline, so this order matters.
    SetForeColor(colors_.field);
    surface_->FillBox(x[k], bottom_, x[k] + bw, bottom_ - h[k], foreColor_);
    SetBarStyle(k + 1);
    surface_->Box(x[k], bottom_, x[k] + bw, bottom_ - h[k], foreColor_, fillStyle_, fillColor_);
  }
  if (i % labels.step != 0) return;  // the first shown month always has its label
  SetFontSize(labels.points);
  surface_->Text(x1, bottom_, LabelText(m, labels.abbreviated));
}

void UsageGraph::DrawLegends() {
  // This method can be called from outside, without the check in ReDraw.
  if (!surface_) return;
  const double px = surface_->PixelWidth(), py = surface_->PixelHeight();
  static const char* const kNames[] = {TR_NOOP("Graph", "Usage"), TR_NOOP("Graph", "Transmitted Data"),
                                       TR_NOOP("Graph", "Received Data")};
  // Drawn right after the surface was cleared, so the print position starts at 0.
  double x = left_ + 10 * px;
  // The axis font, whatever was drawn last.
  font_.bold = false;
  SetFontSize(7);
  for (int k = 1; k <= 3; ++k) {
    // Styles 1 to 3 leave the font alone, so the size set above holds for all three names.
    SetBarStyle(k);
    surface_->Box(x, 2 * py, x + 20 * px, 12 * py, foreColor_, fillStyle_, fillColor_);
    const double textX = x + 20 * px + 2 * px;
    const std::string name = Tr("Graph", kNames[k - 1]);
    surface_->Text(textX, 0, name);
    // The next box starts 10 pixels after the measured name, so longer translations push it along
    // instead of overlapping it.
    x = textX + surface_->TextWidth(name) + 10 * px;
  }
}
