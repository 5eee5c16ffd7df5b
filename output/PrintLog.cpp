#include "output/PrintLog.h"

#include <algorithm>
#include <string>

#include "platform/Translation.h"
#include "store/Durations.h"
#include "views/LogGrid.h"
#include "views/Statistics.h"

namespace {
// Left edges of the seven columns, as fractions of the paper width, where the
// texts leave room.
constexpr std::array<double, 7> kColumns = {0.05, 0.25, 0.45, 0.55, 0.65, 0.77, 0.87};
constexpr double kPageFull = 0.9;  // of the paper height
constexpr double kRuleGap = 25;    // twips

using Cells = std::array<std::string, 7>;
// The two lines of the columns' headings, in the user's language.
Cells Headings1() {
  Cells cells;  // the first three columns have a heading of one line
  cells[3] = Tr("Print", "Transmitted");
  cells[4] = Tr("Print", "Received");
  cells[5] = Tr("Print", "Communic.");
  cells[6] = Tr("Print", "Service");
  return cells;
}
Cells Headings2() {
  return {Tr("Print", "Connection Up "), Tr("Print", "Connection Down"), Tr("Print", "Length"), Tr("Print", "Bytes"),
          Tr("Print", "Bytes"),          Tr("Print", "Costs"),           Tr("Print", "Costs")};
}

// Writes the texts at their columns; the last one ends the line.
void PrintColumns(PagePrinter& printer, const ColumnEdges& edges, const Cells& cells, std::size_t from) {
  for (std::size_t c = from; c < cells.size(); ++c) {
    printer.SetCurrentX(edges[c]);
    printer.Print(cells[c], c + 1 == cells.size());
  }
}

void Rule(PagePrinter& printer) {
  printer.Line(kColumns[0] * printer.ScaleWidth(), printer.CurrentY(), printer.ScaleWidth(), printer.CurrentY());
}

// The place of the sign, as a number is printed.
std::string ByteCount(std::int64_t n) { return " " + std::to_string(n); }

Cells SessionCells(const SessionRecord& r, const RegionalFormats& formats) {
  return {DateAndTime(r.startTime, formats), DateAndTime(r.endTime, formats), LengthText(r).value_or(""),
          ByteCount(r.transmitted),          ByteCount(r.received),           CurrencyText(r.commCost, formats),
          CurrencyText(r.servCost, formats)};
}

Cells SumCells(const SessionSums& sums) {
  return {"", "", sums.duration, sums.transmitted, sums.received, sums.commCosts, sums.servCosts};
}

void SetSessionFont(PagePrinter& printer) {
  printer.SetFontName("Arial");
  printer.SetFontSize(10);
}

// Between a column's widest text and the next column.
double ColumnGap(PagePrinter& printer) { return printer.TextWidth("0"); }

// Each column at its fraction of the paper, or further right where the widest
// text of the column before it needs the room. Measured in the current font.
ColumnEdges PlaceColumns(PagePrinter& printer, const SessionTable& table, std::int64_t first, std::int64_t last,
                         const std::optional<SessionSums>& sums, const RegionalFormats& formats) {
  std::array<double, 7> widest{};
  const auto measure = [&](const Cells& cells, std::size_t from) {
    for (std::size_t c = from; c < cells.size(); ++c) widest[c] = std::max(widest[c], printer.TextWidth(cells[c]));
  };
  measure(Headings1(), 3);
  measure(Headings2(), 0);
  const std::int64_t lastIndex = static_cast<std::int64_t>(table.size()) - 1;
  for (std::int64_t i = std::max<std::int64_t>(first, 0); i <= last && i <= lastIndex; ++i)
    if (IsCounted(table[static_cast<std::size_t>(i)]))
      measure(SessionCells(table[static_cast<std::size_t>(i)], formats), 0);
  if (sums) measure(SumCells(*sums), 2);  // the period of the sum line gets a line of its own when too long

  const double gap = ColumnGap(printer);
  ColumnEdges edges{};
  for (std::size_t c = 0; c < edges.size(); ++c) {
    edges[c] = kColumns[c] * printer.ScaleWidth();
    if (c > 0) edges[c] = std::max(edges[c], edges[c - 1] + widest[c - 1] + gap);
  }
  return edges;
}
}  // namespace

void PrintPageNumber(PagePrinter& printer) {
  const std::string number = std::to_string(printer.Page());
  printer.SetCurrentX(printer.ScaleWidth() / 2 - printer.TextWidth(number + " "));
  printer.Print(number, true);
}

void PrintHeadings(PagePrinter& printer, const ColumnEdges& edges) {
  printer.SetCurrentY(printer.CurrentY() + kRuleGap);
  PrintColumns(printer, edges, Headings1(), 3);
  PrintColumns(printer, edges, Headings2(), 0);
  printer.SetCurrentY(printer.CurrentY() + kRuleGap);
  printer.SetDrawWidth(1);
  Rule(printer);
  printer.SetCurrentY(printer.CurrentY() + kRuleGap);
}

void PrintLog(PagePrinter& printer, const SessionTable& table, std::int64_t first, std::int64_t last,
              Progress& statusBar, const RegionalFormats& formats) {
  statusBar.SetText(Tr("Print", "Printing log..."));
  statusBar.SetMin(static_cast<std::int32_t>(first));
  statusBar.SetMax(static_cast<std::int32_t>(last));

  PrintPageNumber(printer);  // in the printer's own font: the font is set only afterwards
  printer.Print("\r\n", true);

  const std::string title = Tr("Print", "Internet Usage Log");
  printer.SetFontName("Arial");
  printer.SetFontBold(true);
  printer.SetFontSize(18);
  printer.SetCurrentX((printer.ScaleWidth() - printer.TextWidth(title)) / 2);
  printer.Print(title, true);
  printer.SetFontSize(10);
  printer.SetFontBold(false);
  printer.Print("", true);
  printer.SetDrawWidth(2);
  Rule(printer);
  // No sum line for a range that holds no session of the table.
  const std::optional<SessionSums> sums = SumSessions(table, first, last, formats);
  const ColumnEdges edges = PlaceColumns(printer, table, first, last, sums, formats);  // in the session font
  PrintHeadings(printer, edges);

  const std::int64_t lastIndex = static_cast<std::int64_t>(table.size()) - 1;
  for (std::int64_t i = first; i <= last; ++i) {
    statusBar.SetValue(static_cast<std::int32_t>(i));
    // A connection the user took out is left out of the printout, as of every sum.
    if (i >= 0 && i <= lastIndex && !IsCounted(table[static_cast<std::size_t>(i)])) continue;
    SetSessionFont(printer);
    if (i >= 0 && i <= lastIndex)
      PrintColumns(printer, edges, SessionCells(table[static_cast<std::size_t>(i)], formats), 0);
    if (printer.CurrentY() > kPageFull * printer.ScaleHeight()) {
      // Later pages carry the page number only: no title, no headings.
      printer.NewPage();
      SetSessionFont(printer);
      PrintPageNumber(printer);
      printer.Print("\r\n", true);
    }
  }

  Rule(printer);  // still one pixel wide from the headings
  printer.Print("", true);
  if (sums) {
    printer.SetCurrentX(edges[0]);
    printer.Print(Fill(Tr("Print", "Sum: %1"), {sums->span}), false);
    // A long period would run into the totals: they go on the next line then.
    if (printer.CurrentX() + ColumnGap(printer) > edges[2]) printer.Print("", true);
    PrintColumns(printer, edges, SumCells(*sums), 2);
  }
  printer.EndDoc();
  statusBar.SetValue(0);
}
