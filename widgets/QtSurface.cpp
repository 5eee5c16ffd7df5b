/*
 * Draws into an off-screen image and shows that image as a widget. Callers give coordinates in
 * scale units; X and Y turn them into widget pixels, and the image's device pixel ratio spreads
 * those over the screen's. Drawing calls change only the image, so Show has to follow before the
 * result is sure to be seen. Once Grow has supplied a redraw callback, a change of size replaces
 * the image, clears it and runs the callback, while the units per pixel stay the same.
 */
#include "widgets/QtSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
  // The surface has QWidget's meta-object; the factory is asked under that name first.
  if (className != QLatin1String("QWidget")) return nullptr;
  // Plain widgets can arrive under the same name; null leaves them to the other factories.
  auto* surface = dynamic_cast<QtSurface*>(object);
  return surface ? new QAccessibleWidget(surface, QAccessible::Graphic) : nullptr;
}
}  // namespace

QtSurface::QtSurface(QWidget* parent, int widthPixels, int heightPixels, double scaleWidth, double scaleHeight,
                     Color back)
    : QWidget(parent),
      pixels_(widthPixels, heightPixels),
      image_(Canvas(pixels_)),
      scaleWidth_(scaleWidth),
      scaleHeight_(scaleHeight),
      back_(back),
      font_(font()) {
  setFixedSize(widthPixels, heightPixels);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The static initialiser runs once per process, so further surfaces don't install the factory
  // again.
  static const bool kPictureFactoryInstalled = [] {
    QAccessible::installFactory(PictureAccessible);
    return true;
  }();
  (void)kPictureFactoryInstalled;
  // A new QImage has uninitialised pixels, so it is filled before any paint. onDrawn is still
  // empty here.
  Clear();
}

QColor QtSurface::ToQColor(Color color) const {
  if (!color.system) return QColor(color.r, color.g, color.b);
  switch (color.systemColor) {
    case SystemColor::Highlight3D: return palette().color(QPalette::Light);
    case SystemColor::ButtonShadow: return palette().color(QPalette::Dark);
    case SystemColor::DarkShadow3D: return palette().color(QPalette::Shadow);
    case SystemColor::Highlight: return palette().color(QPalette::Highlight);
    case SystemColor::ButtonFace: return palette().color(QPalette::Button);
    case SystemColor::Window: return palette().color(QPalette::Base);
    case SystemColor::WindowText: return palette().color(QPalette::WindowText);
  }
  return Qt::black;
}

QImage QtSurface::Canvas(QSize pixels) const {
  const qreal ratio = devicePixelRatioF();
  QImage image(
      QSize(static_cast<int>(std::ceil(pixels.width() * ratio)), static_cast<int>(std::ceil(pixels.height() * ratio))),
      QImage::Format_RGB32);
  // Painters on the image now count in widget pixels. At ratio 1.5 a width of 101 needs 151.5,
  // rounded up to 152.
  image.setDevicePixelRatio(ratio);
  return image;
}

// A coordinate lies in the pixel that contains it.
int QtSurface::X(double x) const { return static_cast<int>(std::floor(x / PixelWidth() + 1e-9)); }
// The 1e-9 offsets rounding error: 0.3 / 0.1 comes out just below 3 and would otherwise land in
// pixel 2.
int QtSurface::Y(double y) const { return static_cast<int>(std::floor(y / PixelHeight() + 1e-9)); }

void QtSurface::SetBackColor(Color color) {
  back_ = color;
  Clear();
}

void QtSurface::SetFont(const FontSpec& font) {
  // Starts from the widget's font, not the last one set, so an empty name brings back the widget's
  // family.
  QFont f = this->font();
  if (!font.name.empty()) f.setFamily(QString::fromStdString(font.name));
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  font_ = f;
}

void QtSurface::Clear() {
  image_.fill(ToQColor(back_));
  drawnTexts_.clear();
  if (onDrawn) onDrawn();
}

void QtSurface::Line(double x1, double y1, double x2, double y2, Color color) {
  const int a = X(x1), b = Y(y1), c = X(x2), d = Y(y2);
  QPainter p(&image_);
  if (drawWidth_ > 1 || drawStyle_ != DrawStyle::Solid) {
    QPen pen(ToQColor(color), drawWidth_, drawStyle_ == DrawStyle::Dot ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(a, b, c, d);
    return;
  }
  // As a picture box draws them: the last point of a line is left out.
  if (a == c || b == d) {
    // A QRect made from two points includes both, so the end pixel is trimmed: 2 to 5 fills 2, 3,
    // 4, and 5 to 2 fills 5, 4, 3.
    const QRect r = QRect(QPoint(std::min(a, c), std::min(b, d)), QPoint(std::max(a, c), std::max(b, d)));
    QRect drawn = r;
    if (b == d && a != c) {
      if (c > a) drawn.setRight(c - 1);
      else drawn.setLeft(c + 1);
    } else if (a == c && b != d) {
      if (d > b) drawn.setBottom(d - 1);
      else drawn.setTop(d + 1);
    }
    if (a != c || b != d) p.fillRect(drawn, ToQColor(color));
    return;
  }
  p.setPen(QPen(ToQColor(color), 0));
  p.drawLine(a, b, c, d);
}

void QtSurface::FillBox(double x1, double y1, double x2, double y2, Color color) {
  // Corners may come in either order, and both corner pixels are filled: 2 to 5 is four wide.
  const QRect r(QPoint(std::min(X(x1), X(x2)), std::min(Y(y1), Y(y2))),
                QPoint(std::max(X(x1), X(x2)), std::max(Y(y1), Y(y2))));
  QPainter(&image_).fillRect(r, ToQColor(color));
}

void QtSurface::Box(double x1, double y1, double x2, double y2, Color border, FillStyle style, Color fill) {
  const QRect r(QPoint(std::min(X(x1), X(x2)), std::min(Y(y1), Y(y2))),
                QPoint(std::max(X(x1), X(x2)), std::max(Y(y1), Y(y2))));
  QPainter p(&image_);
  // Indexed by the numeric value of style, so the order must match FillStyle's. NoBrush leaves the
  // inside as it was.
  static const Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                           Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  p.fillRect(r, QBrush(ToQColor(fill), kStyles[static_cast<int>(style)]));
  p.setPen(QPen(ToQColor(border), drawWidth_ > 1 ? drawWidth_ : 0));
  p.setBrush(Qt::NoBrush);
  // An outlined rectangle covers one pixel more than its size each way; the cut keeps a thin
  // border within r.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

double QtSurface::TextWidth(std::string_view text) {
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return QFontMetricsF(font_).horizontalAdvance(s) * PixelWidth();
}

double QtSurface::TextHeight(std::string_view) { return QFontMetricsF(font_).height() * PixelHeight(); }

void QtSurface::Text(double x, double y, std::string_view text) {
  QPainter p(&image_);
  p.setFont(font_);
  p.setPen(ToQColor(fore_));
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  drawnTexts_ << s;
  // drawText places the baseline, so the ascent is added to make y the top of the text.
  p.drawText(QPointF(x / PixelWidth(), y / PixelHeight() + QFontMetricsF(font_).ascent()), s);
}

void QtSurface::Show() {
  // What was drawn is seen at once, also in the middle of long work.
  if (isVisible() && !resizing_) repaint();
  else update();
  if (onDrawn) onDrawn();
}

void QtSurface::Grow(std::function<void()> redraw) {
  redraw_ = std::move(redraw);
  setMinimumSize(size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QtSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!redraw_ || size() == pixels_) return;
  // Taken before pixels_ changes, as both divide by it: 3000 units over 200 pixels give 15, so 300
  // pixels make 4500.
  const double unitsAcross = PixelWidth(), unitsDown = PixelHeight();
  pixels_ = size();
  image_ = Canvas(pixels_);
  scaleWidth_ = width() * unitsAcross;
  scaleHeight_ = height() * unitsDown;
  Clear();
  // While set, Show only queues a paint instead of repainting inside the resize event.
  resizing_ = true;
  redraw_();
  resizing_ = false;
}

void QtSurface::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }
