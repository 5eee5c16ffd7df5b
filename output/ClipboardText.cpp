#include "output/ClipboardText.h"

#include <algorithm>
#include <initializer_list>

#include "platform/Translation.h"

namespace {
// caption is a label of the statistics page, in the user's language.
void AddLine(std::string& text, const char* caption, std::initializer_list<std::string> values) {
  text += Tr("Clipboard", caption);
  for (const std::string& v : values) text += '\t' + v;
  text += "\r\n";
}

std::string WithMinutes(const std::string& value) {
  return value.empty() ? value : Fill(Tr("Units", "%1 min"), {value});
}
}  // namespace

std::string GridSelectionText(Grid& grid) {
  std::string text;
  // Only rows that exist below the header: a grid showing its header alone has
  // nothing to copy, and the header is never data.
  const std::size_t startRow = std::max(grid.SelStartRow(), Grid::FixedRows());
  const std::size_t endRow = std::min(grid.SelEndRow(), grid.Rows() - 1);
  for (std::size_t r = startRow; r <= endRow && r < grid.Rows(); ++r) {
    if (grid.RowMarked(r)) continue;  // a connection the user took out is copied no more than summed
    if (grid.RowOpen(r)) continue;    // one still up is not stored yet: its counts are the recorder's so far
    grid.SetRow(r);
    for (std::size_t c = grid.SelStartCol(); c <= grid.SelEndCol(); ++c) {
      grid.SetCol(c);
      text += grid.Text();
      text += '\t';
    }
    text += "\r\n";
  }
  return text;
}

std::string StatisticsPageText(const StatisticsTexts& t) {
  std::string text;
  AddLine(text, TR_NOOP("Clipboard", "Time period:"), {t.periodStart, t.periodEnd});
  AddLine(text, TR_NOOP("Clipboard", "Longest Connection:"),
          {t.longestStart, t.longestEnd, WithMinutes(t.longestMinutes)});
  AddLine(text, TR_NOOP("Clipboard", "Shortest Connection:"),
          {t.shortestStart, t.shortestEnd, WithMinutes(t.shortestMinutes)});
  AddLine(text, TR_NOOP("Clipboard", "Average Connection Time:"), {WithMinutes(t.averageMinutes)});
  AddLine(text, TR_NOOP("Clipboard", "Number of Sessions:"), {t.sessions});
  // The two columns of error counters, read line by line.
  AddLine(text, TR_NOOP("Clipboard", "CRC Errors"), {t.crcErrors});
  AddLine(text, TR_NOOP("Clipboard", "Overrun Errors"), {t.overrunErrors});
  AddLine(text, TR_NOOP("Clipboard", "Timeout Errors"), {t.timeoutErrors});
  AddLine(text, TR_NOOP("Clipboard", "Framing Errors"), {t.framingErrors});
  AddLine(text, TR_NOOP("Clipboard", "Alignment Errors"), {t.alignmentErrors});
  AddLine(text, TR_NOOP("Clipboard", "Buffer Overrun Errors"), {t.bufferOverrunErrors});
  AddLine(text, TR_NOOP("Clipboard", "Incomplete Packets"), {t.incompletePackets});
  return text;
}
