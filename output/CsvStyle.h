#pragma once
// How a CSV text separates its fields and writes its numbers: the program's own
// form, the same in every locale, or the form a spreadsheet of the user's locale
// opens straight into columns of numbers.
#include <string>
#include <string_view>
#include <vector>

struct CsvStyle {
  char separator = ',';
  char decimalPoint = '.';
  // Text that a spreadsheet would take for a formula is kept as text.
  bool forSpreadsheet = false;
};

// The program's own CSV: ',' and a decimal point in every locale.
inline constexpr CsvStyle kPlainCsv{};

// The spreadsheet form for a locale with this decimal separator: ';' between the
// fields and the decimal comma where the locale writes one; ',' and the point,
// as the plain form, wherever else.
CsvStyle SpreadsheetCsv(const std::string& decimalSeparator);

// A number written with a point, with the style's decimal point instead.
std::string WithDecimalPoint(std::string number, const CsvStyle& style);

// A text field. Quoted as RFC 4180 does when it holds the separator, a quote or a
// line break; for a spreadsheet, text starting with = + - or @ is led by an
// apostrophe, so that it shows as the text it is and never runs as a formula.
std::string CsvText(std::string_view text, const CsvStyle& style);

// The fields, already written for the style, between separators and ended by a
// line break.
std::string CsvLine(const std::vector<std::string>& fields, const CsvStyle& style);
