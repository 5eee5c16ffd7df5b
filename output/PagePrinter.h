#pragma once
// The printer as the printout uses it: a current position that writing moves,
// a font, a line width and a page number, over the pages of a PageSurface.
#include <string_view>

#include "platform/PageSurface.h"

class PagePrinter {
 public:
  explicit PagePrinter(PageSurface& page) : page_(page) {}

  double ScaleWidth() const { return page_.PaperWidth(); }
  double ScaleHeight() const { return page_.PaperHeight(); }
  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }
  int Page() const { return pageNumber_; }

  void SetFontName(std::string name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetDrawWidth(int devicePixels) { drawWidth_ = devicePixels; }
  double TextWidth(std::string_view text) { return page_.TextWidth(text); }

  // Writes text at the current position and moves right past it; a CR LF in the
  // text, and the end of the line when asked, move to the left edge one line down.
  void Print(std::string_view text, bool endLine);
  void Line(double x1, double y1, double x2, double y2) { page_.Line(x1, y1, x2, y2, drawWidth_); }
  void NewPage();
  bool EndDoc() { return page_.EndDoc(); }

 private:
  void NextLine();

  PageSurface& page_;
  FontSpec font_;
  double x_ = 0, y_ = 0;
  int drawWidth_ = 1;
  int pageNumber_ = 1;
};
