/*
 * Formats and parses dates, times and money through a QLocale, with patterns adjusted once in the
 * constructor. ForEachToken splits a pattern so that year and time zone letters can be changed
 * without touching quoted text. Formatting uses the adjusted patterns; date parsing also accepts
 * the locale's own pattern and the ISO form.
 */
#include "platform/qt/QtRegionalFormats.h"

#include <QDate>
#include <QTime>
#include <algorithm>

namespace {

// Calls f(begin, length, quoted) for each run of one pattern letter, or of quoted text.
template <class F>
void ForEachToken(const QString& format, F f) {
  qsizetype i = 0;
  while (i < format.size()) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) {
      qsizetype j = i + 1;
      while (j < format.size()) {
        if (format[j] == QLatin1Char('\'')) {
          // A doubled quote inside quoted text is a literal quote and does not end it, so
          // 'o''clock' is one token.
          if (j + 1 < format.size() && format[j + 1] == QLatin1Char('\'')) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      // The token includes its closing quote; quoted text that is never closed runs to the end of
      // the pattern.
      const qsizetype end = j < format.size() ? j + 1 : j;
      f(i, end - i, true);
      i = end;
      continue;
    }
    qsizetype j = i + 1;
    // Only letters form runs: dd/MM/yy gives dd, /, MM, / and yy.
    if (c.isLetter())
      while (j < format.size() && format[j] == c) ++j;
    f(i, j - i, false);
    i = j;
  }
}

// The decimals of the locale's currency, as the locale writes a zero amount (with a
// symbol of our own, which holds no decimal point).
int CurrencyDecimals(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  const QString zero = locale.toCurrencyString(0.0, QStringLiteral("X"));
  const qsizetype at = point.isEmpty() ? -1 : zero.indexOf(point);
  // A zero written X0.00 gives 2 decimals; one without a decimal point, such as X0, gives 0.
  if (at < 0) return 0;
  int digits = 0;
  for (qsizetype i = at + point.size(); i < zero.size() && zero[i].isDigit(); ++i) ++digits;
  return std::min(digits, 4);
}

std::optional<DateTime> FromQDate(const QDate& d) {
  if (!d.isValid()) return std::nullopt;
  return MakeDateTime(d.year(), d.month(), d.day(), 0, 0, 0);
}

}  // namespace

// Turns dd.MM.yy into dd.MM.yyyy. Only a run of exactly two y is replaced, so yyyy stays as it is.
QString QtRegionalFormats::WithFourDigitYear(const QString& format) {
  QString out;
  ForEachToken(format, [&](qsizetype begin, qsizetype length, bool quoted) {
    if (!quoted && format[begin] == QLatin1Char('y') && length == 2) out += QLatin1String("yyyy");
    else out += format.mid(begin, length);
  });
  return out;
}

QString QtRegionalFormats::WithoutTimeZone(const QString& format) {
  QString out;
  ForEachToken(format, [&](qsizetype begin, qsizetype length, bool quoted) {
    if (quoted || format[begin] != QLatin1Char('t')) out += format.mid(begin, length);
  });
  // Dropping the zone from "HH:mm:ss (t)" leaves empty brackets and a blank, which are removed
  // here.
  out.replace(QLatin1String("()"), QString());
  return out.trimmed();
}

// The other members are computed from locale_, so it must be declared before them in the class;
// members are initialised in order of declaration.
QtRegionalFormats::QtRegionalFormats(const QLocale& locale)
    : locale_(locale),
      shortDate_(WithFourDigitYear(locale_.dateFormat(QLocale::ShortFormat))),
      shortDateAsGiven_(locale_.dateFormat(QLocale::ShortFormat)),
      longTime_(WithoutTimeZone(locale_.timeFormat(QLocale::LongFormat))),
      currencyDecimals_(CurrencyDecimals(locale_)) {}

std::string QtRegionalFormats::DecimalSeparator() const { return locale_.decimalPoint().toStdString(); }

std::string QtRegionalFormats::CurrencySymbol() const {
  return locale_.currencySymbol(QLocale::CurrencySymbol).toStdString();
}

std::string QtRegionalFormats::ShortDate(DateTime t) const {
  const CivilTime c = ToCivil(t);
  return locale_.toString(QDate(c.year, c.month, c.day), shortDate_).toStdString();
}

std::string QtRegionalFormats::LongTime(DateTime t) const {
  const CivilTime c = ToCivil(t);
  return locale_.toString(QTime(c.hour, c.minute, c.second), longTime_).toStdString();
}

std::string QtRegionalFormats::Currency(Money amount) const {
  // Rounded here by the program's one rule; the locale only lays the result out. Left
  // to the locale, a double such as 0.575 (really 0.57499...) would round down.
  const std::int64_t steps = RoundMoneyToDecimals(amount, currencyDecimals_);
  // Turns the whole number of smallest units back into an amount: with two decimals, 58 steps are
  // divided by 100 and give 0.58.
  double scale = 1;
  for (int d = 0; d < currencyDecimals_; ++d) scale *= 10;
  return locale_.toCurrencyString(static_cast<double>(steps) / scale, QString(), currencyDecimals_).toStdString();
}

std::optional<DateTime> QtRegionalFormats::ParseDate(std::string_view text) const {
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  if (s.isEmpty()) return std::nullopt;
  // The first pattern that yields a valid date wins, so the four-digit year is tried before the
  // locale's own form.
  for (const QString& format : {shortDate_, shortDateAsGiven_, QStringLiteral("yyyy-MM-dd")})
    if (const auto t = FromQDate(locale_.toDate(s, format))) return t;
  return std::nullopt;
}

std::string QtRegionalFormats::MonthName(int month, bool abbreviated) const {
  // Months count from 1; a number outside 1 to 12 gives an empty name.
  if (month < 1 || month > 12) return "";
  return locale_.monthName(month, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat).toStdString();
}
