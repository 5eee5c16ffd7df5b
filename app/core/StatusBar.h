#pragma once
// The main window's status strip: a progress bar a quarter wide and a message panel.
#include <cstdint>
#include <string>

#include "platform/Progress.h"
#include "platform/Surface.h"

class StatusBar final : public Progress {
 public:
  void ReDraw();
  // Attaches the picture, lays out the panels and draws them.
  void OutputObject(Surface* picture);

  std::int32_t Min() const { return min_; }
  std::int32_t Max() const override { return max_; }
  std::int32_t Value() const { return value_; }
  // Min and Max only store; Value clamps into the range and redraws the bar.
  void SetMin(std::int32_t v) override { min_ = v; }
  void SetMax(std::int32_t v) override { max_ = v; }
  void SetValue(std::int32_t v) override;
  void SetText(std::string text) override;
  const std::string& Text() const { return text_; }

  std::int16_t BarLeft() const { return barLeft_; }
  std::int16_t BarWidth() const { return barWidth_; }
  std::int16_t TextLeft() const { return textLeft_; }
  std::int16_t TextWidth() const { return textWidth_; }

 private:
  void CalcLayout();
  void DrawBar();
  void DrawTextPanel();
  void Draw3DFrame(double left, double top, double right, double bottom);
  double PanelBottom() const;

  Surface* surface_ = nullptr;
  std::int16_t barLeft_ = 0;
  std::int16_t barWidth_ = 0;
  std::int16_t textLeft_ = 0;
  std::int16_t textWidth_ = 0;
  std::int32_t value_ = 0;
  std::int32_t max_ = 0;
  std::int32_t min_ = 0;
  std::string text_;
};
