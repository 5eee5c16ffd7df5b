/*
 * Puts each drawing call at the end of one list instead of painting it, so a test can check what
 * was drawn, where and in which order. Questions about size and text measure get fixed answers and
 * leave no entry. A pixel is one unit in both directions, which keeps expected coordinates in
 * whole numbers.
 */
#pragma once
// A surface that records what is drawn on it, in its own units, with text
// measured as 6 units a character and 13 high.
#include <string>
#include <vector>

#include "platform/Surface.h"

struct DrawnOp {
  std::string kind;  // "clear", "line", "fill", "box", "text", "font", "fore", "show"
  // Values a kind does not use stay zero or empty, so a test can compare whole entries.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Color color;
  std::string text;
  bool bold = false;
  // Coordinates are compared exactly, without a tolerance.
  friend bool operator==(const DrawnOp&, const DrawnOp&) = default;
};

class RecordingSurface final : public Surface {
 public:
  RecordingSurface(double width, double height) : width_(width), height_(height) {}

  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  double PixelWidth() const override { return 1; }
  double PixelHeight() const override { return 1; }
  Color BackColor() const override { return back_; }
  // The colour is stored before clearing, so the "clear" entry carries the new one.
  void SetBackColor(Color color) override {
    back_ = color;
    Clear();
  }
  void SetForeColor(Color color) override { ops.push_back({"fore", 0, 0, 0, 0, color, "", false}); }
  // The font's name goes into the text field; its other properties except bold are not recorded.
  void SetFont(const FontSpec& font) override { ops.push_back({"font", 0, 0, 0, 0, {}, font.name, font.bold}); }
  void Clear() override { ops.push_back({"clear", 0, 0, 0, 0, back_, "", false}); }
  void Line(double x1, double y1, double x2, double y2, Color color) override {
    ops.push_back({"line", x1, y1, x2, y2, color, "", false});
  }
  void FillBox(double x1, double y1, double x2, double y2, Color color) override {
    ops.push_back({"fill", x1, y1, x2, y2, color, "", false});
  }
  // The outline colour and the fill style are dropped; a test sees the fill colour alone.
  void Box(double x1, double y1, double x2, double y2, Color, FillStyle, Color fill) override {
    ops.push_back({"box", x1, y1, x2, y2, fill, "", false});
  }
  double TextWidth(std::string_view text) override { return 6.0 * static_cast<double>(text.size()); }
  double TextHeight(std::string_view) override { return 13; }
  void Text(double x, double y, std::string_view text) override {
    // The view may end with the call, so its characters are copied.
    ops.push_back({"text", x, y, 0, 0, {}, std::string(text), false});
  }
  void Show() override { ops.push_back({"show", 0, 0, 0, 0, {}, "", false}); }

  // The entries are copies in drawing order and stay valid after ops is cleared.
  std::vector<DrawnOp> Of(const std::string& kind) const {
    std::vector<DrawnOp> found;
    for (const DrawnOp& op : ops)
      if (op.kind == kind) found.push_back(op);
    return found;
  }

  // Open to tests, which clear it to separate the drawing of one step from the next.
  std::vector<DrawnOp> ops;

 private:
  double width_, height_;
  Color back_ = kLightGrey;
};
