/*
 * Finds the tab under a mouse release and paints the images of the strip. The two sides keep
 * separate measures: TabChoice compares in the old drawing units, DrawTabImage works in pixels
 * through TabLeft and TabRight, so a tab moved in one must be moved in the other.
 */
#include "app/core/TabStrip.h"

#include <algorithm>
#include <string>

namespace {
// The images keep the scale they were drawn in: 556 units across, 34 units down
// image 0 and 27 down the others.
constexpr double kScaleWidth = 556;
constexpr double kScaleHeightFirst = 34;
}  // namespace

std::optional<int> TabChoice(int image, double xPixels, double yPixels) {
  // At 150 pixels x is 150 * 556 / 445 = 187.4, which falls in tab 1. Down image 0, 22 pixels
  // become 27.7 units and still hit, while 23 become 28.96 and miss. An x between two ranges, such
  // as 185.5, hits nothing.
  const double x = xPixels * kScaleWidth / kTabImageWidth;
  const double y = image == 0 ? yPixels * kScaleHeightFirst / kTabImageHeight : yPixels;
  if (y > 28 || y < 1) return std::nullopt;
  if (x >= 2 && x <= 185) return 0;
  if (x >= 186 && x <= 369) return 1;
  if (x >= 370 && x <= 555) return 2;
  return std::nullopt;
}

namespace {

constexpr Color kWhite = Color::Rgb(255, 255, 255);
constexpr Color kDark = Color::Rgb(128, 128, 128);
constexpr Color kBlack = Color::Rgb(0, 0, 0);
constexpr Color kRed = Color::Rgb(192, 0, 0);
constexpr double kPageTop = 24;  // where the page outline runs under the strip
constexpr double kRight = kTabImageWidth - 1;
constexpr double kBottom = kTabImageHeight - 1;

const char* const kCaptions[kTabCount] = {"Connection Log", "Statistics", "Monthly Summary"};

// Each tab is a third of the strip, inside the margins the hit test leaves dead.
double TabLeft(int tab) { return tab == 0 ? 2 : tab * 147 + 2; }
// With TabLeft this gives 2 to 147, 149 to 294 and 296 to 443.
double TabRight(int tab) { return tab == kTabCount - 1 ? kRight - 1 : (tab + 1) * 147; }

void GridIcon(Surface& s, double x, double y) {
  s.Box(x, y, x + 13, y + 10, kBlack, FillStyle::Solid, kWhite);
  s.Line(x + 1, y + 1, x + 13, y + 1, kDark);
  s.FillBox(x + 1, y + 1, x + 12, y + 3, kDark);
  for (double row = y + 6; row < y + 10; row += 3) s.Line(x + 1, row, x + 13, row, kDark);
  s.Line(x + 5, y + 1, x + 5, y + 10, kDark);
}

void SumIcon(Surface& s, double x, double y) {
  s.Line(x, y, x + 10, y, kBlack);
  s.Line(x, y + 1, x + 10, y + 1, kBlack);
  s.Line(x + 1, y + 1, x + 6, y + 6, kBlack);
  s.Line(x + 2, y + 1, x + 7, y + 6, kBlack);
  s.Line(x + 6, y + 6, x + 0, y + 12, kBlack);
  s.Line(x + 7, y + 6, x + 1, y + 12, kBlack);
  s.Line(x, y + 11, x + 10, y + 11, kBlack);
  s.Line(x, y + 12, x + 11, y + 12, kBlack);
}

void CalendarIcon(Surface& s, double x, double y) {
  s.Box(x, y, x + 15, y + 12, kBlack, FillStyle::Solid, kWhite);
  s.FillBox(x + 1, y + 1, x + 14, y + 4, kRed);
  s.SetFont(FontSpec{"", 4.5, true});
  s.SetForeColor(kBlack);
  s.Text(x + 8 - s.TextWidth("JAN") / 2, y + 5, "JAN");
}

void DrawTab(Surface& s, int tab, bool front) {
  const double top = front ? 0 : 3;
  // The front tab grows by 2 pixels to each side but stays inside the image: tab 0 takes 0 to 149,
  // tab 2 takes 294 to 444.
  const double left = front ? std::max(0.0, TabLeft(tab) - 2) : TabLeft(tab);
  const double right = front ? std::min(kRight, TabRight(tab) + 2) : TabRight(tab);
  // The front tab runs on to the image's bottom, so its fill wipes out the page border beneath it;
  // the others stop at that border.
  const double bottom = front ? kBottom : kPageTop;
  s.FillBox(left, top, right, bottom, kLightGrey);
  s.Line(left, top + 2, left, bottom + 1, kWhite);
  s.Line(left + 1, top + 1, left + 2, top + 1, kWhite);
  s.Line(left + 2, top, right - 1, top, kWhite);
  s.Line(right - 1, top + 1, right - 1, bottom + 1, kDark);
  s.Line(right, top + 2, right, bottom + 1, kBlack);

  const double iconTop = top + (kPageTop - top) / 2 - 6;
  const double iconLeft = left + 8;
  switch (tab) {
    case 0: GridIcon(s, iconLeft, iconTop + 1); break;
    case 1: SumIcon(s, iconLeft + 2, iconTop); break;
    default: CalendarIcon(s, iconLeft, iconTop); break;
  }
  // The font is set before the caption is measured, since the bold one of the front tab gives
  // other widths. The caption is then centred between the icon and the right edge.
  s.SetFont(FontSpec{"", 8.25, front});
  s.SetForeColor(kBlack);
  const std::string caption = kCaptions[tab];
  const double textLeft = iconLeft + 18;
  const double x = textLeft + (right - 4 - textLeft - s.TextWidth(caption)) / 2;
  const double y = top + (kPageTop - top - s.TextHeight(caption)) / 2 + 1;
  s.Text(x, y, caption);
}

}  // namespace

void DrawTabImage(Surface& picture, int front) {
  picture.SetBackColor(kLightGrey);
  for (int tab = 0; tab < kTabCount; ++tab)
    if (tab != front) DrawTab(picture, tab, false);
  // The top of the page's raised border, which the front tab opens.
  picture.Line(0, kPageTop, kRight + 1, kPageTop, kBlack);
  picture.Line(1, kPageTop + 1, kRight + 1, kPageTop + 1, kWhite);
  picture.Line(1, kPageTop + 2, kRight + 1, kPageTop + 2, kWhite);
  picture.Line(0, kPageTop, 0, kBottom + 1, kBlack);
  // Drawn last, to lie over its neighbours and the border. A front outside 0 to 2 leaves all three
  // tabs at the back.
  if (front >= 0 && front < kTabCount) DrawTab(picture, front, true);
  picture.Show();
}
