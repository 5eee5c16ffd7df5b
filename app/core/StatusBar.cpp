#include "app/core/StatusBar.h"

#include <cmath>

namespace {
constexpr double kTop = 60;
constexpr double kBottomMargin = 30;
const Color kHighlight3D = Color::System(SystemColor::Highlight3D);
const Color kShadow = Color::System(SystemColor::ButtonShadow);
const Color kSelection = Color::System(SystemColor::Highlight);

double Round(double v) { return std::nearbyint(v); }
}  // namespace

void StatusBar::OutputObject(Surface* picture) {
  surface_ = picture;
  if (!surface_) return;
  surface_->Clear();
  CalcLayout();
  ReDraw();
}

void StatusBar::CalcLayout() {
  const double w = surface_->ScaleWidth();
  barLeft_ = 40;
  barWidth_ = static_cast<std::int16_t>(Round(w * 0.25));
  textLeft_ = static_cast<std::int16_t>(barLeft_ + barWidth_ + 60);
  textWidth_ = static_cast<std::int16_t>(Round(w - (textLeft_ + 40)));
}

double StatusBar::PanelBottom() const { return Round(surface_->ScaleHeight() - kBottomMargin); }

void StatusBar::ReDraw() {
  if (!surface_) return;
  surface_->Line(0, 0, surface_->ScaleWidth(), 0, kHighlight3D);
  DrawBar();
  DrawTextPanel();
}

void StatusBar::Draw3DFrame(double left, double top, double right, double bottom) {
  surface_->Line(left, top, left, bottom, kShadow);
  surface_->Line(left, bottom, right, bottom, kHighlight3D);
  surface_->Line(left, top, right, top, kShadow);
  surface_->Line(right, top, right, bottom, kHighlight3D);
}

void StatusBar::DrawBar() {
  if (!surface_) return;
  const double px = surface_->PixelWidth(), py = surface_->PixelHeight();
  const double h = surface_->ScaleHeight();
  surface_->FillBox(barLeft_, py, barLeft_ + barWidth_, h, surface_->BackColor());
  if (value_ > min_ && max_ != min_) {
    const double filled = Round(static_cast<double>(value_ - min_) / (static_cast<double>(max_) - min_) * barWidth_);
    surface_->FillBox(Round(barLeft_ + px), Round(kTop + py), Round(barLeft_ + filled), Round(h - kBottomMargin - py),
                      kSelection);
  }
  Draw3DFrame(barLeft_, kTop, barLeft_ + barWidth_, PanelBottom());
  surface_->Show();
}

void StatusBar::DrawTextPanel() {
  if (!surface_) return;
  const double py = surface_->PixelHeight();
  surface_->FillBox(textLeft_, py, surface_->ScaleWidth(), surface_->ScaleHeight(), surface_->BackColor());
  // Centred on the panel; a text wider than the panel runs past its edges.
  const double x = Round(textLeft_ + textWidth_ / 2.0 - surface_->TextWidth(text_) / 2.0);
  surface_->Text(x, kTop + py, text_);
  Draw3DFrame(textLeft_, kTop, textLeft_ + textWidth_, PanelBottom());
  surface_->Show();
}

void StatusBar::SetValue(std::int32_t v) {
  if (v < min_) value_ = min_;
  else if (v > max_) value_ = max_;
  else value_ = v;
  DrawBar();
}

void StatusBar::SetText(std::string text) {
  text_ = std::move(text);
  DrawTextPanel();
}
