/*
 * Writes optional values as text, one overload for each type; a zero is written out, so it stays
 * distinct from a missing value.
 */
#include "output/CsvFields.h"

#include <charconv>

std::string CsvField(const std::optional<DateTime>& t) { return t ? FormatIsoDateTime(*t) : ""; }

std::string CsvField(const std::optional<Money>& m) { return m ? FormatMoneyFixed4(*m) : ""; }

std::string CsvField(const std::optional<std::int64_t>& n) { return n ? std::to_string(*n) : ""; }

std::string CsvField(const std::optional<double>& d) {
  if (!d) return "";
  char buf[64];
  // The text ends at result.ptr, as to_chars adds no terminator; 1.5 gives "1.500000".
  const auto result = std::to_chars(buf, buf + sizeof buf, *d, std::chars_format::fixed, 6);  // never localised
  return std::string(buf, result.ptr);
}
