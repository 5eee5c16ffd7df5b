#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "platform/PenSurface.h"

// A picture box that keeps its drawing: the drawing classes draw into an image in
// their own scale units, and the widget shows the image. Screen readers take it for
// a picture (QAccessible::Graphic), heard by its accessible name and description.
class QtSurface : public QWidget, public PenSurface {
 public:
  // scaleWidth x scaleHeight units spread over widthPixels x heightPixels.
  QtSurface(QWidget* parent, int widthPixels, int heightPixels, double scaleWidth, double scaleHeight,
            Color back = kLightGrey);

  double ScaleWidth() const override { return scaleWidth_; }
  double ScaleHeight() const override { return scaleHeight_; }
  // A pixel is one of the widget's, which a scaled screen shows as more than one.
  double PixelWidth() const override { return scaleWidth_ / pixels_.width(); }
  double PixelHeight() const override { return scaleHeight_ / pixels_.height(); }
  Color BackColor() const override { return back_; }
  void SetBackColor(Color color) override;
  void SetForeColor(Color color) override { fore_ = color; }
  void SetDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
  void SetDrawStyle(DrawStyle style) override { drawStyle_ = style; }
  void SetFont(const FontSpec& font) override;
  void Clear() override;
  void Line(double x1, double y1, double x2, double y2, Color color) override;
  void FillBox(double x1, double y1, double x2, double y2, Color color) override;
  void Box(double x1, double y1, double x2, double y2, Color border, FillStyle style, Color fill) override;
  double TextWidth(std::string_view text) override;
  double TextHeight(std::string_view text) override;
  void Text(double x, double y, std::string_view text) override;
  void Show() override;

  // From now on the picture takes the widget's size, its units as large as before,
  // and redraw draws it afresh after every change of size.
  void Grow(std::function<void()> redraw);

  // Runs after the picture was cleared and after a drawing was shown, so that what
  // tells of it in words, its accessible description, can follow it.
  std::function<void()> onDrawn;

  // The texts drawn since the picture was last cleared, in the order drawn.
  const QStringList& DrawnTexts() const { return drawnTexts_; }

  // The drawing in the screen's own pixels: devicePixelRatio() of them to a pixel of the widget.
  const QImage& Image() const { return image_; }
  QColor ToQColor(Color color) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int X(double x) const;
  int Y(double y) const;
  // An image of pixels x pixels of the widget, in as many of the screen's as make them sharp.
  QImage Canvas(QSize pixels) const;

  QSize pixels_;
  QImage image_;
  double scaleWidth_, scaleHeight_;
  Color back_;
  Color fore_ = Color::Rgb(0, 0, 0);
  QFont font_;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::Solid;
  std::function<void()> redraw_;
  QStringList drawnTexts_;
  bool resizing_ = false;
};
