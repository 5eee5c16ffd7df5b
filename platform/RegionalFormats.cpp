/*
 * Gives default text forms that a derived class can override one by one. Dates and times are split
 * by ToCivil and printed at fixed width, and ParseDate reads back the form ShortDate writes.
 * Currency asks the derived class for separator and symbol.
 */
#include "platform/RegionalFormats.h"

#include <cstdio>

// Plain ISO forms, for formats that have no locale behind them.

std::string RegionalFormats::ShortDate(DateTime t) const {
  const CivilTime c = ToCivil(t);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

std::string RegionalFormats::LongTime(DateTime t) const {
  const CivilTime c = ToCivil(t);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
  return buf;
}

std::string RegionalFormats::Currency(Money amount) const {
  // Two decimals; the sign is that of the rounded amount, so no "-0.00".
  const std::int64_t cents = RoundMoneyToDecimals(amount, 2);
  const bool negative = cents < 0;
  // Negating as unsigned keeps the lowest 64-bit value from overflowing.
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
  char buf[48];
  // The sign is printed apart because -5 cents has 0 whole units: "-", 0 and 05 give "-0.05".
  std::snprintf(buf, sizeof buf, "%s%llu%s%02llu", negative ? "-" : "", magnitude / 100, DecimalSeparator().c_str(),
                magnitude % 100);
  const std::string symbol = CurrencySymbol();
  return symbol.empty() ? std::string(buf) : std::string(buf) + " " + symbol;
}

std::optional<DateTime> RegionalFormats::ParseDate(std::string_view text) const {
  int y = 0, m = 0, d = 0;
  char rest = 0;
  const std::string s(text);
  // The extra %c catches trailing text: "2024-3-9" fills three fields and passes, "2024-3-9x"
  // fills four and is refused.
  if (std::sscanf(s.c_str(), "%d-%d-%d%c", &y, &m, &d, &rest) != 3) return std::nullopt;
  return MakeDateTime(y, m, d, 0, 0, 0);
}

std::string RegionalFormats::MonthName(int month, bool abbreviated) const {
  static const char* const kNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
  if (month < 1 || month > 12) return "";
  const std::string name = kNames[month - 1];
  return abbreviated ? name.substr(0, 3) : name;
}
