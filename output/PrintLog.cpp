#include "output/PrintLog.h"

#include <array>
#include <string>

#include "views/LogGrid.h"
#include "views/Statistics.h"

namespace {
// Left edges of the seven columns, as fractions of the paper width.
constexpr std::array<double, 7> kColumns = {0.05, 0.25, 0.45, 0.55, 0.65, 0.77, 0.87};
constexpr double kPageFull = 0.9;  // of the paper height
constexpr double kRuleGap = 25;    // twips

// Writes the texts at their columns; the last one ends the line.
void PrintColumns(PagePrinter& printer, const std::array<std::string, 7>& cells, std::size_t from) {
  for (std::size_t c = from; c < cells.size(); ++c) {
    printer.SetCurrentX(kColumns[c] * printer.ScaleWidth());
    printer.Print(cells[c], c + 1 == cells.size());
  }
}

void Rule(PagePrinter& printer) {
  printer.Line(kColumns[0] * printer.ScaleWidth(), printer.CurrentY(), printer.ScaleWidth(), printer.CurrentY());
}

// The place of the sign, as a number is printed.
std::string ByteCount(std::int32_t n) { return " " + std::to_string(n); }

void SetSessionFont(PagePrinter& printer) {
  printer.SetFontName("Arial");
  printer.SetFontSize(10);
}
}  // namespace

void PrintPageNumber(PagePrinter& printer) {
  const std::string number = std::to_string(printer.Page());
  printer.SetCurrentX(printer.ScaleWidth() / 2 - printer.TextWidth(number + " "));
  printer.Print(number, true);
}

void PrintHeadings(PagePrinter& printer) {
  printer.SetCurrentY(printer.CurrentY() + kRuleGap);
  PrintColumns(printer, {"", "", "", "Transmitted", "Received", "Communic.", "Service"}, 3);
  PrintColumns(printer, {"Connection Up ", "Connection Down", "Length", "Bytes", "Bytes", "Costs", "Costs"}, 0);
  printer.SetCurrentY(printer.CurrentY() + kRuleGap);
  printer.SetDrawWidth(1);
  Rule(printer);
  printer.SetCurrentY(printer.CurrentY() + kRuleGap);
}

void PrintLog(PagePrinter& printer, const SessionTable& table, std::int64_t first, std::int64_t last,
              clsStatBar& statusBar, const RegionalFormats& formats) {
  statusBar.SetText("Printing log...");
  statusBar.SetMin(static_cast<std::int32_t>(first));
  statusBar.SetMax(static_cast<std::int32_t>(last));

  PrintPageNumber(printer);  // in the printer's own font: the font is set only afterwards
  printer.Print("\r\n", true);

  const char* const title = "Internet Usage Log";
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
  PrintHeadings(printer);

  const std::int64_t lastIndex = static_cast<std::int64_t>(table.size()) - 1;
  for (std::int64_t i = first; i <= last; ++i) {
    statusBar.SetValue(static_cast<std::int32_t>(i));
    SetSessionFont(printer);
    if (i >= 0 && i <= lastIndex) {
      const SessionRecord& r = table[static_cast<std::size_t>(i)];
      PrintColumns(printer,
                   {DateAndTime(r.vStartTime, formats), DateAndTime(r.vEndTime, formats), r.vLength.value_or(""),
                    ByteCount(r.lTransmitted), ByteCount(r.lReceived), CurrencyText(r.vCommCost, formats),
                    CurrencyText(r.vServCost, formats)},
                   0);
    }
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
  // No sum line for a range that holds no session of the table.
  if (const std::optional<SessionSums> sums = SumSessions(table, first, last, formats)) {
    printer.SetCurrentX(kColumns[0] * printer.ScaleWidth());
    printer.Print("Sum: " + sums->sSpan, false);
    // A long period would run into the totals: they go on the next line then.
    if (printer.CurrentX() > kColumns[2] * printer.ScaleWidth()) printer.Print("", true);
    PrintColumns(printer, {"", "", sums->sDuration, sums->sTransmitted, sums->sReceived, sums->sCommCosts,
                           sums->sServCosts},
                 2);
  }
  printer.EndDoc();
  statusBar.SetValue(0);
}
