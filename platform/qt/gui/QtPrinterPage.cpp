/*
 * Prints text and lines given in twips, converted to device pixels by the printer's resolution.
 * Text, Line and NewPage go through Begin, which starts the painter on first use, so measuring or
 * choosing a font starts no document. EndDoc ends the painter and reports through Ok whether a
 * step failed.
 */
#include "platform/qt/gui/QtPrinterPage.h"

#include <QFontMetricsF>
#include <QPen>

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

QtPrinterPage::QtPrinterPage(QPrinter& printer) : printer_(printer) {}

QtPrinterPage::~QtPrinterPage() {
  if (painter_.isActive()) painter_.end();
}

// Tries to start only once. After EndDoc begun_ stays true while the painter is inactive, so later
// output is dropped instead of opening a second document.
bool QtPrinterPage::Begin() {
  if (!begun_ && !failed_) {
    begun_ = painter_.begin(&printer_);
    failed_ = !begun_;
    if (begun_) painter_.setFont(font_);
  }
  return begun_ && painter_.isActive();
}

// At 600 dots per inch, 720 twips become 720 * 600 / 1440 = 300 pixels.
double QtPrinterPage::ToDevice(double twips) const { return twips * printer_.resolution() / kTwipsPerInch; }
double QtPrinterPage::ToTwips(double devicePixels) const {
  return devicePixels * kTwipsPerInch / printer_.resolution();
}

double QtPrinterPage::PaperWidth() const {
  return printer_.pageLayout().fullRect(QPageLayout::Point).width() * kTwipsPerPoint;
}

double QtPrinterPage::PaperHeight() const {
  return printer_.pageLayout().fullRect(QPageLayout::Point).height() * kTwipsPerPoint;
}

void QtPrinterPage::SetFont(const FontSpec& font) {
  QFont f;  // the default font stands for an empty name
  if (!font.name.empty()) f.setFamily(QString::fromStdString(font.name));
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  font_ = f;
  if (painter_.isActive()) painter_.setFont(font_);
}

// Measures with font_ against the printer, so it works before the painter starts and agrees with
// what Text draws.
double QtPrinterPage::TextWidth(std::string_view text) {
  return ToTwips(QFontMetricsF(font_, &printer_).horizontalAdvance(ToQString(text)));
}

double QtPrinterPage::LineHeight() { return ToTwips(QFontMetricsF(font_, &printer_).lineSpacing()); }

void QtPrinterPage::Text(double x, double y, std::string_view text) {
  if (!Begin()) return;
  const QFontMetricsF metrics(font_, &printer_);
  painter_.setPen(QPen(Qt::black));
  // y is the top of the line but drawText wants the baseline, hence the added ascent.
  painter_.drawText(QPointF(ToDevice(x), ToDevice(y) + metrics.ascent()), ToQString(text));
}

void QtPrinterPage::Line(double x1, double y1, double x2, double y2, int widthPixels) {
  if (!Begin()) return;
  QPen pen(Qt::black);
  pen.setWidth(widthPixels);
  painter_.setPen(pen);
  painter_.drawLine(QPointF(ToDevice(x1), ToDevice(y1)), QPointF(ToDevice(x2), ToDevice(y2)));
}

void QtPrinterPage::NewPage() {
  if (Begin() && !printer_.newPage()) failed_ = true;
}

bool QtPrinterPage::EndDoc() {
  // A document that never began has nothing to send.
  if (painter_.isActive() && !painter_.end()) failed_ = true;
  return Ok();
}
