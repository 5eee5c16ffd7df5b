/*
 * Chooses a CSV style and writes numbers, text and whole lines by it. CsvLine only joins and
 * quotes nothing, so text has to go through CsvText and numbers through WithDecimalPoint first.
 */
#include "output/CsvStyle.h"

#include <algorithm>

CsvStyle SpreadsheetCsv(const std::string& decimalSeparator) {
  // A spreadsheet where the comma is the decimal point separates its list items
  // with a semicolon.
  if (decimalSeparator == ",") return CsvStyle{';', ',', true};
  return CsvStyle{',', '.', true};
}

std::string WithDecimalPoint(std::string number, const CsvStyle& style) {
  // Every point is replaced, so the number must hold no point but the decimal one.
  std::replace(number.begin(), number.end(), '.', style.decimalPoint);
  return number;
}

std::string CsvText(std::string_view text, const CsvStyle& style) {
  std::string field;
  // The apostrophe goes in before the quoting test and so ends up inside the quotes: with ';' as
  // separator, =A1;B becomes "'=A1;B".
  if (style.forSpreadsheet && !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
    field = '\'';
  field += text;
  if (field.find_first_of(std::string{style.separator, '"', '\r', '\n'}) == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& fields, const CsvStyle& style) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += style.separator;
    line += fields[i];
  }
  return line + '\n';
}
