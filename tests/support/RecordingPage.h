#pragma once
// A printer that records every page operation. Text is 10 twips wide per point
// per character and lines are 20 twips high per point.
#include <functional>
#include <string>
#include <vector>

#include "platform/PageSurface.h"

struct PageOp {
  enum Kind { Text, Line, NewPage, EndDoc } kind = Text;
  int page = 1;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text{};
  FontSpec font{};
  int width = 0;
};

class RecordingPage final : public PageSurface {
 public:
  RecordingPage(double width = 12240, double height = 15840) : w_(width), h_(height) {}
  double PaperWidth() const override { return w_; }
  double PaperHeight() const override { return h_; }
  void SetFont(const FontSpec& font) override { font_ = font; }
  double TextWidth(std::string_view text) override { return static_cast<double>(text.size()) * font_.points * 10; }
  double LineHeight() override { return font_.points * 20; }
  void Text(double x, double y, std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2, int widthPixels) override;
  void NewPage() override;
  bool EndDoc() override;

  std::vector<PageOp> Only(PageOp::Kind kind) const;
  // Called at every text, before it is recorded.
  std::function<void()> onText;
  std::vector<PageOp> ops;

 private:
  double w_, h_;
  FontSpec font_;
  int page_ = 1;
};
