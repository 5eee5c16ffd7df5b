#pragma once
#include <QFont>
#include <QPainter>
#include <QPrinter>

#include "platform/PageSurface.h"

// The pages of a QPrinter. The painter starts with the first output; when it
// cannot start, every later output is dropped and EndDoc reports the failure.
class QtPrinterPage final : public PageSurface {
 public:
  explicit QtPrinterPage(QPrinter& printer);
  ~QtPrinterPage() override;
  QtPrinterPage(const QtPrinterPage&) = delete;
  QtPrinterPage& operator=(const QtPrinterPage&) = delete;

  double PaperWidth() const override;
  double PaperHeight() const override;
  void SetFont(const FontSpec& font) override;
  double TextWidth(std::string_view text) override;
  double LineHeight() override;
  void Text(double x, double y, std::string_view text) override;
  void Line(double x1, double y1, double x2, double y2, int widthPixels) override;
  void NewPage() override;
  bool EndDoc() override;
  // False once the printer failed.
  bool Ok() const { return !failed_ && printer_.printerState() != QPrinter::Error; }

 private:
  bool Begin();
  double ToDevice(double twips) const;
  double ToTwips(double devicePixels) const;

  QPrinter& printer_;
  QPainter painter_;
  QFont font_;
  bool begun_ = false;
  bool failed_ = false;
};
