/*
 * Numbers are written with a plain point first, and the regional separator replaces it as the last
 * step; the byte and minute texts then go into translated unit patterns.
 */
#include "views/NumberFormats.h"

#include <cstdio>

#include "platform/Translation.h"
#include "types/Money.h"

namespace {

std::string WithSeparator(std::string text, const RegionalFormats& formats) {
  if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, formats.DecimalSeparator());
  return text;
}

// n / unit with one decimal, exact, halves to even.
std::string Tenths(std::int64_t n, std::int64_t unit) {
  // Dividing by a tenth of the unit leaves one digit for the decimal: 1250 with unit 1000 gives
  // 12.5, rounded to the even 12, so "1.2". A negative n would put a second minus after the point;
  // the callers pass only n above 1000.
  const std::int64_t tenths = DivideRoundHalfEven(n, unit / 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string FormatFixed(double value, int decimals, const RegionalFormats& formats) {
  // printf rounds the exact binary value, ties to even.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  // A small negative value such as -0.04 with one decimal prints as "-0.0"; with no digit but
  // zeros left, the minus goes.
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.0"
  return WithSeparator(text, formats);
}

std::string FormatByteCount(std::int64_t n, const RegionalFormats& formats) {
  // The comparisons are strict, so exactly 1000000 still reads "1000.0 Kb" and exactly 1000 stays
  // in bytes.
  if (n > 1000000) return Fill(Tr("Units", "%1 Mb"), {WithSeparator(Tenths(n, 1000000), formats)});
  if (n > 1000) return Fill(Tr("Units", "%1 Kb"), {WithSeparator(Tenths(n, 1000), formats)});
  return Fill(Tr("Units", "%1 byte"), {std::to_string(n)});
}

std::string FormatMinutes(std::int64_t seconds) { return Fill(Tr("Units", "%1 min"), {std::to_string(seconds / 60)}); }
