#pragma once
// The user's regional formats, as far as the program shows or parses them.
#include <optional>
#include <string>
#include <string_view>

#include "types/DateTime.h"
#include "types/Money.h"

class RegionalFormats {
 public:
  virtual ~RegionalFormats() = default;
  // The decimal separator of numbers, "." or "," in most locales.
  virtual std::string DecimalSeparator() const = 0;
  // The currency symbol; empty when the locale has none.
  virtual std::string CurrencySymbol() const = 0;

  // The regional short date, always with a four-digit year ("Short Date").
  virtual std::string ShortDate(DateTime t) const;
  // The regional long time ("Long Time").
  virtual std::string LongTime(DateTime t) const;
  // An amount in the regional currency format ("Currency").
  virtual std::string Currency(Money amount) const;
  // A date typed in the regional short-date form; nothing when the text is no date.
  virtual std::optional<DateTime> ParseDate(std::string_view text) const;
  // Full ("mmmm") or abbreviated ("mmm") name of month 1 to 12.
  virtual std::string MonthName(int month, bool abbreviated) const;
};
