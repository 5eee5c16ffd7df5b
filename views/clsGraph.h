#pragma once
// The monthly bar graph under the summary table: per month a bar of usage
// (left scale, minutes) and bars of transmitted and received bytes (right scale).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PenSurface.h"
#include "platform/RegionalFormats.h"

struct GraphMonth {
  std::int16_t iMonth = 0;  // 1 = January; 13 labels as January
  std::int64_t lUsageMinutes = 0;
  std::int64_t lTransmitted = 0;
  std::int64_t lReceived = 0;
  friend bool operator==(const GraphMonth&, const GraphMonth&) = default;
};

class clsGraph {
 public:
  explicit clsGraph(const RegionalFormats& formats);

  const std::string& Caption() const { return sCaption; }
  void SetCaption(std::string caption) { sCaption = std::move(caption); }

  // Draws the whole graph; without a surface it does nothing.
  void ReDraw();
  // Sets the surface; nothing is drawn.
  void Output(PenSurface* surface) { picOutput = surface; }
  // Fills the trailing entry and appends the next month as the new, empty one.
  // A month outside 1..12 changes nothing; iYear is not used.
  void AddMonth(int iMonth, int iYear, std::int64_t lUsageMinutes, std::int64_t lTransmitted,
                std::int64_t lReceived);
  // Back to the single empty entry, then draws the empty graph.
  void Clear();
  void DrawLegends();

  // The entries, the trailing empty one included.
  const std::vector<GraphMonth>& Months() const { return months; }

 private:
  void CalcGraphArea();
  void SetBarStyle(int k);
  void DrawAxes(std::int64_t p, std::int64_t q);
  void DrawMonth(std::size_t i, double w, std::int64_t p, std::int64_t q);

  void SetForeColor(Color color);
  void SetFontSize(double points);
  void SetDrawWidth(int pixels);
  void SetDrawStyle(DrawStyle style);

  const RegionalFormats& formats;
  std::string sCaption;
  PenSurface* picOutput = nullptr;
  int iLeft = 0, iRight = 0, iTop = 0, iBottom = 0;
  int iWidth = 0, iHeight = 0;
  std::vector<GraphMonth> months;
  std::int64_t lMaxUsage = 0, lMaxTransmitted = 0, lMaxReceived = 0;

  // The pen and fill the surface was last given.
  Color foreColor = Color::System(SystemColor::WindowText);
  Color fillColor = Color::Rgb(0, 0, 0);
  FillStyle fillStyle = FillStyle::Transparent;
  FontSpec font;
};
