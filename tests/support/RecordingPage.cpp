/*
 * Turns print calls into a list of PageOp entries, each stamped with the current page, and each
 * text with the font set last.
 */
#include "support/RecordingPage.h"

void RecordingPage::Text(double x, double y, std::string_view text) {
  if (onText) onText();
  PageOp op{PageOp::Text, page_, x, y};
  op.text = std::string(text);
  op.font = font_;
  ops.push_back(op);
}

void RecordingPage::Line(double x1, double y1, double x2, double y2, int widthPixels) {
  PageOp op{PageOp::Line, page_, x1, y1, x2, y2};
  op.width = widthPixels;
  ops.push_back(op);
}

void RecordingPage::NewPage() {
  // Recorded under the page it ends: the first break carries page 1, and what follows carries page
  // 2.
  ops.push_back({PageOp::NewPage, page_});
  ++page_;
}

bool RecordingPage::EndDoc() {
  ops.push_back({PageOp::EndDoc, page_});
  return true;
}

std::vector<PageOp> RecordingPage::Only(PageOp::Kind kind) const {
  std::vector<PageOp> out;
  for (const PageOp& op : ops)
    if (op.kind == kind) out.push_back(op);
  return out;
}
