#pragma once
// The monthly bar graph under the summary table: per month a bar of usage
// (left scale, minutes) and bars of transmitted and received bytes (right scale).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PenSurface.h"
#include "platform/RegionalFormats.h"

struct GraphMonth {
  std::int16_t month = 0;  // 1 = January; 13 labels as January
  std::int64_t usageMinutes = 0;
  std::int64_t transmitted = 0;
  std::int64_t received = 0;
  friend bool operator==(const GraphMonth&, const GraphMonth&) = default;
};

class UsageGraph {
 public:
  explicit UsageGraph(const RegionalFormats& formats);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  // Draws the whole graph; without a surface it does nothing.
  void ReDraw();
  // Sets the surface; nothing is drawn.
  void Output(PenSurface* surface) { surface_ = surface; }
  // Fills the trailing entry and appends the next month as the new, empty one.
  // A month outside 1..12 changes nothing; year is not used.
  void AddMonth(int month, int year, std::int64_t usageMinutes, std::int64_t transmitted, std::int64_t received);
  // Back to the single empty entry, then draws the empty graph.
  void Clear();
  void DrawLegends();

  // The entries, the trailing empty one included.
  const std::vector<GraphMonth>& Months() const { return months_; }

 private:
  void CalcGraphArea();
  void SetBarStyle(int k);
  void DrawAxes(std::int64_t p, std::int64_t q);
  void DrawMonth(std::size_t i, double w, std::int64_t p, std::int64_t q);

  void SetForeColor(Color color);
  void SetFontSize(double points);
  void SetDrawWidth(int pixels);
  void SetDrawStyle(DrawStyle style);

  const RegionalFormats& formats_;
  std::string caption_;
  PenSurface* surface_ = nullptr;
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<GraphMonth> months_;
  std::int64_t maxUsage_ = 0, maxTransmitted_ = 0, maxReceived_ = 0;

  // The pen and fill the surface was last given.
  Color foreColor_ = Color::System(SystemColor::WindowText);
  Color fillColor_ = Color::Rgb(0, 0, 0);
  FillStyle fillStyle_ = FillStyle::Transparent;
  FontSpec font_;
};
