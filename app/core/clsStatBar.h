#pragma once
// The main window's status strip: a progress bar a quarter wide and a message panel.
#include <cstdint>
#include <string>

#include "platform/Progress.h"
#include "platform/Surface.h"

class clsStatBar final : public Progress {
 public:
  void ReDraw();
  // Attaches the picture, lays out the panels and draws them.
  void OutputObject(Surface* picture);

  std::int32_t Min() const { return lMin; }
  std::int32_t Max() const override { return lMax; }
  std::int32_t Value() const { return lValue; }
  // Min and Max only store; Value clamps into the range and redraws the bar.
  void SetMin(std::int32_t v) override { lMin = v; }
  void SetMax(std::int32_t v) override { lMax = v; }
  void SetValue(std::int32_t v) override;
  void SetText(std::string text) override;
  const std::string& Text() const { return sText; }

  std::int16_t BarLeft() const { return iBarLeft; }
  std::int16_t BarWidth() const { return iBarWidth; }
  std::int16_t TextLeft() const { return iTextLeft; }
  std::int16_t TextWidth() const { return iTextWidth; }

 private:
  void CalcLayout();
  void DrawBar();
  void DrawTextPanel();
  void Draw3DFrame(double left, double top, double right, double bottom);
  double PanelBottom() const;

  Surface* picOutput = nullptr;
  std::int16_t iBarLeft = 0;
  std::int16_t iBarWidth = 0;
  std::int16_t iTextLeft = 0;
  std::int16_t iTextWidth = 0;
  std::int32_t lValue = 0;
  std::int32_t lMax = 0;
  std::int32_t lMin = 0;
  std::string sText;
};
