#pragma once
// A picture to draw on, in its own scale units (twips or pixels), so that the
// drawing classes can be tested by recording what they draw.
#include <cstdint>
#include <string>
#include <string_view>

enum class SystemColor { Highlight3D, ButtonShadow, DarkShadow3D, Highlight, ButtonFace, Window, WindowText };

struct Color {
  bool system = false;
  SystemColor systemColor = SystemColor::WindowText;
  std::uint8_t r = 0, g = 0, b = 0;

  static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color{false, SystemColor::WindowText, r, g, b};
  }
  static constexpr Color System(SystemColor c) { return Color{true, c, 0, 0, 0}; }
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kLightGrey = Color::Rgb(192, 192, 192);

// The colours a drawing takes from the window around it. The defaults are those of
// the classic grey look; following the desktop's look, the window gives its own.
struct LookColors {
  Color face = kLightGrey;                  // the window's ground, under the rate table
  Color faceText = Color::Rgb(0, 0, 0);     // text and lines on it
  Color field = Color::Rgb(255, 255, 255);  // the ground of a field: the graph, a page icon
  Color fieldText = Color::Rgb(0, 0, 0);    // text and lines on a field
  friend bool operator==(const LookColors&, const LookColors&) = default;
};

enum class FillStyle {
  Solid,
  Transparent,
  Horizontal,
  Vertical,
  UpwardDiagonal,
  DownwardDiagonal,
  Cross,
  DiagonalCross
};

struct FontSpec {
  std::string name;  // empty: the surface's default font
  double points = 8.25;
  bool bold = false;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

class Surface {
 public:
  virtual ~Surface() = default;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Scale units of one screen pixel (15 for twips at 96 dots per inch).
  virtual double PixelWidth() const = 0;
  virtual double PixelHeight() const = 0;

  virtual Color BackColor() const = 0;
  // Setting the background clears the picture.
  virtual void SetBackColor(Color color) = 0;
  virtual void SetForeColor(Color color) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  virtual void Clear() = 0;

  virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
  // A rectangle filled with one colour, no border of another colour. As a picture
  // box fills one, the pixels of both corners are filled.
  virtual void FillBox(double x1, double y1, double x2, double y2, Color color) = 0;
  // A rectangle with a border and a fill pattern.
  virtual void Box(double x1, double y1, double x2, double y2, Color border, FillStyle style, Color fill) = 0;

  virtual double TextWidth(std::string_view text) = 0;
  virtual double TextHeight(std::string_view text) = 0;
  // Writes text in the foreground colour with its top-left corner at (x, y).
  virtual void Text(double x, double y, std::string_view text) = 0;
  // Makes what was drawn visible at once.
  virtual void Show() = 0;
};
