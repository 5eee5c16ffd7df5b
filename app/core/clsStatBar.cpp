/*
 * Draws a status bar of two sunken panels, a progress bar and a text, on a surface that
 * OutputObject sets. OutputObject works out the layout once, so a surface whose size changes has
 * to be passed again. SetValue and SetText each redraw their own panel; with no surface they only
 * store, and the next OutputObject shows what was stored.
 */
#include "app/core/clsStatBar.h"

#include <cmath>

namespace {
constexpr double kTop = 60;
constexpr double kBottomMargin = 30;
const Color kHighlight3D = Color::System(SystemColor::Highlight3D);
const Color kShadow = Color::System(SystemColor::ButtonShadow);
const Color kSelection = Color::System(SystemColor::Highlight);

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double Round(double v) { return std::nearbyint(v); }
}  // namespace

void clsStatBar::OutputObject(Surface* picture) {
  picOutput = picture;
  if (!picOutput) return;
  picOutput->Clear();
  CalcLayout();
  ReDraw();
}

// Needs a surface, which OutputObject has checked. A width of 6000 gives a bar of 1500 from 40,
// and a text panel of 4360 from 1600, which leaves 40 at the right.
void clsStatBar::CalcLayout() {
  const double w = picOutput->ScaleWidth();
  iBarLeft = 40;
  iBarWidth = static_cast<std::int16_t>(Round(w * 0.25));
  iTextLeft = static_cast<std::int16_t>(iBarLeft + iBarWidth + 60);
  iTextWidth = static_cast<std::int16_t>(Round(w - (iTextLeft + 40)));
}

double clsStatBar::PanelBottom() const { return Round(picOutput->ScaleHeight() - kBottomMargin); }

void clsStatBar::ReDraw() {
  if (!picOutput) return;
  picOutput->Line(0, 0, picOutput->ScaleWidth(), 0, kHighlight3D);
  DrawBar();
  DrawTextPanel();
}

// Shadow at the left and top with highlight at the right and bottom makes the panel look sunken.
void clsStatBar::Draw3DFrame(double left, double top, double right, double bottom) {
  picOutput->Line(left, top, left, bottom, kShadow);
  picOutput->Line(left, bottom, right, bottom, kHighlight3D);
  picOutput->Line(left, top, right, top, kShadow);
  picOutput->Line(right, top, right, bottom, kHighlight3D);
}

void clsStatBar::DrawBar() {
  if (!picOutput) return;
  const double px = picOutput->PixelWidth(), py = picOutput->PixelHeight();
  const double h = picOutput->ScaleHeight();
  // Starts one pixel down, to spare the highlight line ReDraw puts along the top edge.
  picOutput->FillBox(iBarLeft, py, iBarLeft + iBarWidth, h, picOutput->BackColor());
  // An empty range would divide by zero; it is shown as an empty bar.
  if (lValue > lMin && lMax != lMin) {
    // Value 50 in a range of 0 to 200 fills 375 of a width of 1500.
    const double filled = Round(static_cast<double>(lValue - lMin) / (static_cast<double>(lMax) - lMin) * iBarWidth);
    picOutput->FillBox(Round(iBarLeft + px), Round(kTop + py), Round(iBarLeft + filled),
                       Round(h - kBottomMargin - py), kSelection);
  }
  Draw3DFrame(iBarLeft, kTop, iBarLeft + iBarWidth, PanelBottom());
  picOutput->Show();
}

void clsStatBar::DrawTextPanel() {
  if (!picOutput) return;
  const double py = picOutput->PixelHeight();
  picOutput->FillBox(iTextLeft, py, picOutput->ScaleWidth(), picOutput->ScaleHeight(), picOutput->BackColor());
  // Centred on the panel; a text wider than the panel runs past its edges.
  const double x = Round(iTextLeft + iTextWidth / 2.0 - picOutput->TextWidth(sText) / 2.0);
  picOutput->Text(x, kTop + py, sText);
  Draw3DFrame(iTextLeft, kTop, iTextLeft + iTextWidth, PanelBottom());
  picOutput->Show();
}

void clsStatBar::SetValue(std::int32_t v) {
  if (v < lMin) lValue = lMin;
  else if (v > lMax) lValue = lMax;
  else lValue = v;
  DrawBar();
}

void clsStatBar::SetText(std::string text) {
  sText = std::move(text);
  DrawTextPanel();
}
