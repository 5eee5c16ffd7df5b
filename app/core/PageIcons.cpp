/*
 * Draws the page pictures from lines, boxes and one short text, with no image files. DrawPageIcon
 * picks a helper by page number and passes it the top left corner to draw from, then shows the
 * finished surface once.
 */
#include "app/core/PageIcons.h"

namespace {

constexpr Color kDark = Color::Rgb(128, 128, 128);
constexpr Color kRed = Color::Rgb(192, 0, 0);

void GridIcon(Surface& s, double x, double y, const LookColors& colors) {
  s.Box(x, y, x + 13, y + 10, colors.fieldText, FillStyle::Solid, colors.field);
  s.Line(x + 1, y + 1, x + 13, y + 1, kDark);
  s.FillBox(x + 1, y + 1, x + 12, y + 3, kDark);
  // Two row lines, at y + 6 and y + 9; the next step, y + 12, would fall below the box.
  for (double row = y + 6; row < y + 10; row += 3) s.Line(x + 1, row, x + 13, row, kDark);
  s.Line(x + 5, y + 1, x + 5, y + 10, kDark);
}

void SumIcon(Surface& s, double x, double y, const LookColors& colors) {
  const Color ink = colors.faceText;
  // Each stroke is drawn twice, one unit apart, to make it thicker.
  s.Line(x, y, x + 10, y, ink);
  s.Line(x, y + 1, x + 10, y + 1, ink);
  s.Line(x + 1, y + 1, x + 6, y + 6, ink);
  s.Line(x + 2, y + 1, x + 7, y + 6, ink);
  s.Line(x + 6, y + 6, x + 0, y + 12, ink);
  s.Line(x + 7, y + 6, x + 1, y + 12, ink);
  s.Line(x, y + 11, x + 10, y + 11, ink);
  s.Line(x, y + 12, x + 11, y + 12, ink);
}

void CalendarIcon(Surface& s, double x, double y, const LookColors& colors) {
  s.Box(x, y, x + 15, y + 12, colors.fieldText, FillStyle::Solid, colors.field);
  s.FillBox(x + 1, y + 1, x + 14, y + 4, kRed);
  s.SetFont(FontSpec{"", 4.5, true});
  s.SetForeColor(colors.fieldText);
  // Centred on x + 8: a text 10 wide starts at x + 3. The width depends on the font set above.
  s.Text(x + 8 - s.TextWidth("JAN") / 2, y + 5, "JAN");
}

}  // namespace

void DrawPageIcon(Surface& picture, int page, const LookColors& colors) {
  switch (page) {
    case 0: GridIcon(picture, 1, 1, colors); break;
    case 1: SumIcon(picture, 3, 0, colors); break;
    // Takes page 2 and also any number out of range.
    default: CalendarIcon(picture, 0, 0, colors); break;
  }
  picture.Show();
}
