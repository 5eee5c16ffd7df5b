/*
 * Logs drawing calls as DrawOp entries and keeps the current text colour, font, line width and
 * line style. A setter changes that state and also logs itself. Later entries copy the parts that
 * apply to them, so one entry can be checked without searching back through the list.
 */
#include "support/RecordingPenSurface.h"

void RecordingPenSurface::SetForeColor(Color color) {
  fore_ = color;
  DrawOp op{DrawOp::Fore};
  op.color = color;
  ops.push_back(op);
}

void RecordingPenSurface::SetFont(const FontSpec& font) {
  font_ = font;
  DrawOp op{DrawOp::Font};
  op.font = font;
  ops.push_back(op);
}

void RecordingPenSurface::SetDrawWidth(int pixels) {
  width_ = pixels;
  DrawOp op{DrawOp::Width};
  op.width = pixels;
  ops.push_back(op);
}

void RecordingPenSurface::SetDrawStyle(DrawStyle style) {
  style_ = style;
  DrawOp op{DrawOp::Style};
  op.style = style;
  ops.push_back(op);
}

void RecordingPenSurface::Line(double x1, double y1, double x2, double y2, Color color) {
  DrawOp op{DrawOp::Line, x1, y1, x2, y2};
  op.color = color;
  op.width = width_;
  op.style = style_;
  ops.push_back(op);
}

// The one colour serves as border and fill. The current line width and style are not copied, so
// the entry shows the defaults, 1 and Solid.
void RecordingPenSurface::FillBox(double x1, double y1, double x2, double y2, Color color) {
  DrawOp op{DrawOp::FillBox, x1, y1, x2, y2};
  op.color = color;
  op.fill = color;
  op.fillStyle = FillStyle::Solid;
  ops.push_back(op);
}

void RecordingPenSurface::Box(double x1, double y1, double x2, double y2, Color border, FillStyle style, Color fill) {
  DrawOp op{DrawOp::Box, x1, y1, x2, y2};
  op.color = border;
  op.fill = fill;
  op.fillStyle = style;
  op.width = width_;
  op.style = style_;
  ops.push_back(op);
}

double RecordingPenSurface::TextWidth(std::string_view text) {
  // Counts bytes, so a character that takes two bytes is twice as wide. Three bytes at 10 points
  // give 300 twips.
  return static_cast<double>(text.size()) * font_.points * 10;
}

double RecordingPenSurface::TextHeight(std::string_view) { return font_.points * 20; }

void RecordingPenSurface::Text(double x, double y, std::string_view text) {
  DrawOp op{DrawOp::Text, x, y};
  op.color = fore_;
  op.text = std::string(text);
  op.font = font_;
  ops.push_back(op);
}

std::vector<DrawOp> RecordingPenSurface::Only(DrawOp::Kind kind) const {
  std::vector<DrawOp> out;
  for (const DrawOp& op : ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}

std::vector<std::string> RecordingPenSurface::Texts() const {
  std::vector<std::string> out;
  for (const DrawOp& op : Only(DrawOp::Text)) out.push_back(op.text);
  return out;
}

// The result points into ops, so a later drawing call may move the vector's storage and leave it
// dangling.
const DrawOp* RecordingPenSurface::FindText(const std::string& text) const {
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Text && op.text == text) return &op;
  return nullptr;
}
