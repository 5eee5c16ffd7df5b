/*
 * Keeps the writing position and the font between calls and passes both to the page. Each font
 * setter changes one part of the shared font and sends the whole of it, so the setters can be
 * called in any order.
 */
#include "output/PagePrinter.h"

void PagePrinter::SetFontName(std::string name) {
  font_.name = std::move(name);
  page_.SetFont(font_);
}

void PagePrinter::SetFontSize(double points) {
  font_.points = points;
  page_.SetFont(font_);
}

void PagePrinter::SetFontBold(bool bold) {
  font_.bold = bold;
  page_.SetFont(font_);
}

void PagePrinter::NextLine() {
  x_ = 0;
  // The step is the line height of the font set now, so a font change before the line ends changes
  // the spacing.
  y_ += page_.LineHeight();
}

void PagePrinter::Print(std::string_view text, bool endLine) {
  for (;;) {
    const std::size_t crlf = text.find("\r\n");
    // Without a CR LF the count is npos and the part is all the remaining text.
    const std::string_view part = text.substr(0, crlf);
    if (!part.empty()) {
      page_.Text(x_, y_, part);
      x_ += page_.TextWidth(part);
    }
    if (crlf == std::string_view::npos) break;
    NextLine();
    text.remove_prefix(crlf + 2);
  }
  if (endLine) NextLine();
}

void PagePrinter::NewPage() {
  page_.NewPage();
  ++pageNumber_;
  x_ = y_ = 0;
}
