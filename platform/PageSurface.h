#pragma once
// A printer's pages. Coordinates are twips from the top-left corner of the
// printable area; the paper size is the full sheet's.
#include <string_view>

#include "platform/Surface.h"

class PageSurface {
 public:
  virtual ~PageSurface() = default;
  // The full paper, in twips.
  virtual double PaperWidth() const = 0;
  virtual double PaperHeight() const = 0;

  // name empty: the printer's default font.
  virtual void SetFont(const FontSpec& font) = 0;
  // Of the current font, in twips.
  virtual double TextWidth(std::string_view text) = 0;
  virtual double LineHeight() = 0;

  // The document begins with the first output. Output to a printer that failed is dropped.
  virtual void Text(double x, double y, std::string_view text) = 0;
  // widthPixels: the pen's width in pixels of the printing device.
  virtual void Line(double x1, double y1, double x2, double y2, int widthPixels) = 0;
  virtual void NewPage() = 0;
  // Sends the document to the printer; false when it could not be printed.
  virtual bool EndDoc() = 0;
};
