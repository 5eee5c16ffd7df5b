#pragma once
// A pen surface that records every call, for exact geometry checks.
// Text is 10 twips wide per point per character and 20 twips high per point.
#include <string>
#include <vector>

#include "platform/PenSurface.h"

struct DrawOp {
  enum Kind { Clear, Fore, Font, Width, Style, Line, FillBox, Box, Text, Show } kind = Clear;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color{}, fill{};  // line, box border or text colour; box fill
  FillStyle fillStyle = FillStyle::Transparent;
  std::string text{};
  FontSpec font{};  // of a text: the font it was written in
  int width = 1;    // of a line or box border
  DrawStyle style = DrawStyle::Solid;
};

class RecordingPenSurface final : public PenSurface {
 public:
  RecordingPenSurface(double width, double height, double pixel = 15) : w_(width), h_(height), px_(pixel) {}

  double ScaleWidth() const override { return w_; }
  double ScaleHeight() const override { return h_; }
  double PixelWidth() const override { return px_; }
  double PixelHeight() const override { return px_; }
  Color BackColor() const override { return back_; }
  void SetBackColor(Color color) override { back_ = color; }
  void SetForeColor(Color color) override;
  void SetFont(const FontSpec& font) override;
  void SetDrawWidth(int pixels) override;
  void SetDrawStyle(DrawStyle style) override;
  void Clear() override { ops.push_back({DrawOp::Clear}); }
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void FillBox(double x1, double y1, double x2, double y2, Color color) override;
  void Box(double x1, double y1, double x2, double y2, Color border, FillStyle style, Color fill) override;
  double TextWidth(std::string_view text) override;
  double TextHeight(std::string_view text) override;
  void Text(double x, double y, std::string_view text) override;
  void Show() override { ops.push_back({DrawOp::Show}); }

  // The operations of one kind, in order.
  std::vector<DrawOp> Only(DrawOp::Kind kind) const;
  // The texts written, in order.
  std::vector<std::string> Texts() const;
  // The first text op with this text; nullptr when none.
  const DrawOp* FindText(const std::string& text) const;

  std::vector<DrawOp> ops;

 private:
  double w_, h_, px_;
  Color back_ = Color::Rgb(255, 255, 255);
  Color fore_ = Color::Rgb(0, 0, 0);
  FontSpec font_;
  int width_ = 1;
  DrawStyle style_ = DrawStyle::Solid;
};
