#pragma once
#include <QLocale>
#include <QString>

#include "platform/RegionalFormats.h"

// Regional formats of a Qt locale, the system's unless told otherwise. The format
// strings are worked out once, so a grid of many thousand rows fills quickly.
class QtRegionalFormats final : public RegionalFormats {
 public:
  explicit QtRegionalFormats(const QLocale& locale = QLocale::system());
  std::string DecimalSeparator() const override;
  std::string CurrencySymbol() const override;

  // The locale's short date with a four-digit year.
  std::string ShortDate(DateTime t) const override;
  // The locale's long time without its time-zone part.
  std::string LongTime(DateTime t) const override;
  // Rounded to the decimals of the locale's currency, halves to even, then laid out
  // by the locale.
  std::string Currency(Money amount) const override;
  // The short date as shown; also as the locale writes it with a two-digit year,
  // and as year-month-day.
  std::optional<DateTime> ParseDate(std::string_view text) const override;
  std::string MonthName(int month, bool abbreviated) const override;

  const QString& ShortDateFormat() const { return shortDate_; }
  const QString& LongTimeFormat() const { return longTime_; }

  // Qt's "yy" made "yyyy"; quoted text is left alone.
  static QString WithFourDigitYear(const QString& format);
  // Qt's time-zone part "t" taken out, with the blanks and brackets around it.
  static QString WithoutTimeZone(const QString& format);

 private:
  QLocale locale_;
  QString shortDate_, shortDateAsGiven_, longTime_;
  int currencyDecimals_;
};
