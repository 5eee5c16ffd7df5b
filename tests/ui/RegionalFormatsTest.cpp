/*
 * Checks how dates, times, month names and money are written for given locales, and how typed
 * dates are read back. The first test covers the static helpers that adjust format strings; the
 * others build QtRegionalFormats from a named locale, so their results do not depend on the
 * machine's own settings. The cases come as data rows, with the expected texts written out in
 * full.
 */
#include <QTest>

#include "platform/qt/QtRegionalFormats.h"
#include "tests/support/QtTestRegistry.h"

class RegionalFormatsTest : public QObject {
  Q_OBJECT

 private slots:
  void formatStrings_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("US") << "M/d/yy"
                        << "M/d/yyyy"
                        << "h:mm:ss AP";
    // The quoted yy is literal text and must survive, while the unquoted one grows to yyyy.
    QTest::newRow("quoted yy stays") << "dd 'yy' yy"
                                     << "dd 'yy' yyyy"
                                     << "HH:mm:ss";
    QTest::newRow("four digits stay") << "yyyy/MM/dd"
                                      << "yyyy/MM/dd"
                                      << "H:mm:ss";
  }
  void formatStrings() {
    QFETCH(QString, given);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(QtRegionalFormats::WithFourDigitYear(given), date);
    // The input is made from the expected result by adding a zone mark: after a space, in
    // parentheses, or in front. The separating space has to go with it.
    QCOMPARE(QtRegionalFormats::WithoutTimeZone(time + QStringLiteral(" t")), time);
    QCOMPARE(QtRegionalFormats::WithoutTimeZone(time + QStringLiteral(" (t)")), time);
    QCOMPARE(QtRegionalFormats::WithoutTimeZone(QStringLiteral("t ") + time), time);
  }

  void localeTexts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("twoDigitYear");
    QTest::addColumn<QString>("march");
    QTest::newRow("en_US") << "en_US"
                           << "3/4/1998"
                           << "1:04:05 PM"
                           << "3/4/98"
                           << "March";
    QTest::newRow("de_DE") << "de_DE"
                           << "04.03.1998"
                           << "13:04:05"
                           << "04.03.98"
                           << "März";
    // The empty fourth text means that the two-digit year check is skipped for this locale.
    QTest::newRow("en_GB") << "en_GB"
                           << "04/03/1998"
                           << "13:04:05"
                           << ""
                           << "March";
  }
  void localeTexts() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, twoDigitYear);
    QFETCH(QString, march);
    const QtRegionalFormats formats{QLocale(locale)};
    // Day 4 and month 3 are both valid months, so swapping them would give a different date
    // instead of an error.
    const DateTime t = *MakeDateTime(1998, 3, 4, 13, 4, 5);
    QCOMPARE(QString::fromStdString(formats.ShortDate(t)), date);
    QCOMPARE(QString::fromStdString(formats.LongTime(t)), time);
    QCOMPARE(QString::fromStdString(formats.MonthName(3, false)), march);
    // A parsed date carries no time of day, so it is compared with midnight.
    const DateTime day = *MakeDateTime(1998, 3, 4, 0, 0, 0);
    QCOMPARE(formats.ParseDate(date.toStdString()), std::optional(day));
    QCOMPARE(formats.ParseDate((QStringLiteral("  ") + date).toStdString()), std::optional(day));
    if (!twoDigitYear.isEmpty()) QCOMPARE(formats.ParseDate(twoDigitYear.toStdString()), std::optional(day));
    // The ISO form is accepted in each of these locales besides their own.
    QCOMPARE(formats.ParseDate("1998-03-04"), std::optional(day));
    // 31/31 has no valid month in either order, and 30 February does not exist.
    for (const char* bad : {"", "tomorrow", "31/31/1998", "1998-02-30"}) QVERIFY2(!formats.ParseDate(bad), bad);
  }

  // The exact amount is rounded first, halves to even, then laid out by the locale.
  void currencyRoundsTheExactAmountHalvesToEven_data() {
    QTest::addColumn<QString>("locale");
    // Amounts are whole ten-thousandths, so 26750 is exactly 2.6750. As a binary floating-point
    // number 2.675 lies just below the half and could round to 2.67.
    QTest::addColumn<qlonglong>("units");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.5750") << "en_US" << 5750LL << "$0.58";
    QTest::newRow("3.0750") << "en_US" << 30750LL << "$3.08";
    QTest::newRow("2.6750") << "en_US" << 26750LL << "$2.68";
    QTest::newRow("0.0150") << "en_US" << 150LL << "$0.02";
    // An exact half goes to the even cent: 0.1250 gives 0.12, while 0.5750 above gives 0.58.
    QTest::newRow("0.1250") << "en_US" << 1250LL << "$0.12";
    QTest::newRow("0.0050") << "en_US" << 50LL << "$0.00";
    // One unit past the half is no longer a tie and rounds up.
    QTest::newRow("0.0051") << "en_US" << 51LL << "$0.01";
    QTest::newRow("-0.1250") << "en_US" << -1250LL << "($0.12)";
    QTest::newRow("-0.5750") << "en_US" << -5750LL << "($0.58)";
    QTest::newRow("-2.6750") << "en_US" << -26750LL << "($2.68)";
    // The amount rounds to zero, so the parentheses for negative amounts must disappear.
    QTest::newRow("-0.0050 is no negative zero") << "en_US" << -50LL << "$0.00";
    QTest::newRow("grouping") << "en_US" << 12345000LL << "$1,234.50";
    // The tie at .8950 goes to the even .90, and the final zero is kept.
    QTest::newRow("millions") << "en_US" << 12345678950LL << "$1,234,567.90";
    QTest::newRow("de_DE 1.5000") << "de_DE" << 15000LL << "1,50\u00a0€";
    QTest::newRow("de_DE 2.6750") << "de_DE" << 26750LL << "2,68\u00a0€";
    QTest::newRow("de_DE -3.0750") << "de_DE" << -30750LL << "-3,08\u00a0€";
    QTest::newRow("de_DE 0.1250") << "de_DE" << 1250LL << "0,12\u00a0€";
    // A currency without decimals rounds to whole units by the same rule.
    QTest::newRow("ja_JP 1234.5") << "ja_JP" << 12345000LL << "￥1,234";
    // 1235.5 goes up to the even 1236, while 1234.5 above stays at 1234.
    QTest::newRow("ja_JP 1235.5") << "ja_JP" << 12355000LL << "￥1,236";
  }
  void currencyRoundsTheExactAmountHalvesToEven() {
    QFETCH(QString, locale);
    QFETCH(qlonglong, units);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(QtRegionalFormats{QLocale(locale)}.Currency(Money{units})), shown);
  }
};

REGISTER_QT_TEST(RegionalFormatsTest)
#include "RegionalFormatsTest.moc"
