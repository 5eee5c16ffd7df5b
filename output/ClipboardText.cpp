#include "output/ClipboardText.h"

#include <algorithm>
#include <initializer_list>

namespace {
void AddLine(std::string& text, const char* caption, std::initializer_list<std::string> values) {
  text += caption;
  for (const std::string& v : values) text += '\t' + v;
  text += "\r\n";
}

std::string WithMinutes(const std::string& value) { return value.empty() ? value : value + " min"; }
}  // namespace

std::string GridSelectionText(Grid& grid) {
  std::string text;
  // Only rows that exist below the header: a grid showing its header alone has
  // nothing to copy, and the header is never data.
  const std::size_t startRow = std::max(grid.SelStartRow(), Grid::FixedRows());
  const std::size_t endRow = std::min(grid.SelEndRow(), grid.Rows() - 1);
  for (std::size_t r = startRow; r <= endRow && r < grid.Rows(); ++r) {
    if (grid.RowMarked(r)) continue;  // a connection the user took out is copied no more than summed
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
  AddLine(text, "Time period:", {t.periodStart, t.periodEnd});
  AddLine(text, "Longest Connection:", {t.longestStart, t.longestEnd, WithMinutes(t.longestMinutes)});
  AddLine(text, "Shortest Connection:", {t.shortestStart, t.shortestEnd, WithMinutes(t.shortestMinutes)});
  AddLine(text, "Average Connection Time:", {WithMinutes(t.averageMinutes)});
  AddLine(text, "Number of Sessions:", {t.sessions});
  // The two columns of error counters, read line by line.
  AddLine(text, "CRC Errors", {t.crcErrors});
  AddLine(text, "Overrun Errors", {t.overrunErrors});
  AddLine(text, "Timeout Errors", {t.timeoutErrors});
  AddLine(text, "Framing Errors", {t.framingErrors});
  AddLine(text, "Alignment Errors", {t.alignmentErrors});
  AddLine(text, "Buffer Overrun Errors", {t.bufferOverrunErrors});
  AddLine(text, "Incomplete Packets", {t.incompletePackets});
  return text;
}
