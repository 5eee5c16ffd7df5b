#pragma once
// The monthly bar graph under the summary table: per month a bar of usage
// (left scale, minutes) and bars of transmitted and received bytes (right scale).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PenSurface.h"
#include "platform/RegionalFormats.h"

// A label given outright, in its full and its abbreviated form.
struct GraphLabel {
  std::string full, abbreviated;
  friend bool operator==(const GraphLabel&, const GraphLabel&) = default;
};

struct GraphMonth {
  std::int16_t month = 0;  // 1 = January; 13 labels as January
  std::int64_t usageMinutes = 0;
  std::int64_t transmitted = 0;
  std::int64_t received = 0;
  GraphLabel label{};  // when empty, the month's name labels the entry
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
  // The ground, text and lines of the next drawing; nothing is drawn.
  void SetColors(const LookColors& colors) { colors_ = colors; }
  // Fills the trailing entry and appends the next month as the new, empty one.
  // A month outside 1..12 changes nothing; year is not used.
  void AddMonth(int month, int year, std::int64_t usageMinutes, std::int64_t transmitted, std::int64_t received);
  // The same with labels of its own for the entry and for the empty one after it.
  void AddLabelled(const GraphLabel& label, const GraphLabel& following, std::int64_t usageMinutes,
                   std::int64_t transmitted, std::int64_t received);
  // Back to the single empty entry, then draws the empty graph.
  void Clear();
  void DrawLegends();

  // The entries, the trailing empty one included.
  const std::vector<GraphMonth>& Months() const { return months_; }

  // At most this many entries are drawn side by side (twelve months and the
  // empty one after them); adding a month shows the most recent ones.
  static constexpr std::size_t kMostShown = 13;
  std::size_t FirstShown() const { return firstShown_; }
  // The first entry that can be shown first.
  std::size_t LastFirstShown() const { return months_.size() > kMostShown ? months_.size() - kMostShown : 0; }
  // Shows the entries from first on (limited to LastFirstShown); nothing is drawn.
  void SetFirstShown(std::size_t first);

 private:
  void CalcGraphArea();
  void ClearToGround();
  void SetBarStyle(int k);
  void DrawAxes(std::int64_t p, std::int64_t q);
  // How the months' labels are drawn so that none touches the next: the long
  // names where they fit, else the short ones, at a smaller size if need be, and
  // when even that is too wide, only every step-th label.
  struct LabelPlan {
    bool abbreviated = false;
    double points = 9;
    std::size_t step = 1;
  };
  std::string LabelText(const GraphMonth& m, bool abbreviated) const;
  LabelPlan PlanLabels(double slotWidth);
  void DrawMonth(std::size_t i, double w, std::int64_t p, std::int64_t q, const LabelPlan& labels);
  std::size_t ShownCount() const { return std::min(months_.size() - firstShown_, kMostShown); }
  // Gives the trailing entry its figures and appends next as the new empty one.
  void FillLastAndAppend(std::int64_t usageMinutes, std::int64_t transmitted, std::int64_t received, GraphMonth next);

  void SetForeColor(Color color);
  void SetFontSize(double points);
  void SetDrawWidth(int pixels);
  void SetDrawStyle(DrawStyle style);

  const RegionalFormats& formats_;
  std::string caption_;
  PenSurface* surface_ = nullptr;
  LookColors colors_;
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
  int width_ = 0, height_ = 0;
  std::vector<GraphMonth> months_;
  std::size_t firstShown_ = 0;
  std::int64_t maxUsage_ = 0, maxTransmitted_ = 0, maxReceived_ = 0;

  // The pen and fill the surface was last given.
  Color foreColor_ = Color::System(SystemColor::WindowText);
  Color fillColor_ = Color::Rgb(0, 0, 0);
  FillStyle fillStyle_ = FillStyle::Transparent;
  FontSpec font_;
};
