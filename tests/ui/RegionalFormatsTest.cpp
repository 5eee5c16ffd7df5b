#include <QTest>

#include "platform/linux/QtRegionalFormats.h"
#include "tests/ui/UiTestRegistry.h"

class RegionalFormatsTest : public QObject {
  Q_OBJECT

 private slots:
  void formatStrings_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::newRow("US") << "M/d/yy" << "M/d/yyyy" << "h:mm:ss AP";
    QTest::newRow("quoted yy stays") << "dd 'yy' yy" << "dd 'yy' yyyy" << "HH:mm:ss";
    QTest::newRow("four digits stay") << "yyyy/MM/dd" << "yyyy/MM/dd" << "H:mm:ss";
  }
  void formatStrings() {
    QFETCH(QString, given);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QCOMPARE(QtRegionalFormats::WithFourDigitYear(given), date);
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
    QTest::newRow("en_US") << "en_US" << "3/4/1998" << "1:04:05 PM" << "3/4/98" << "March";
    QTest::newRow("de_DE") << "de_DE" << "04.03.1998" << "13:04:05" << "04.03.98" << "März";
    QTest::newRow("en_GB") << "en_GB" << "04/03/1998" << "13:04:05" << "" << "March";
  }
  void localeTexts() {
    QFETCH(QString, locale);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, twoDigitYear);
    QFETCH(QString, march);
    const QtRegionalFormats formats{QLocale(locale)};
    const DateTime t = *MakeDateTime(1998, 3, 4, 13, 4, 5);
    QCOMPARE(QString::fromStdString(formats.ShortDate(t)), date);
    QCOMPARE(QString::fromStdString(formats.LongTime(t)), time);
    QCOMPARE(QString::fromStdString(formats.MonthName(3, false)), march);
    const DateTime day = *MakeDateTime(1998, 3, 4, 0, 0, 0);
    QCOMPARE(formats.ParseDate(date.toStdString()), std::optional(day));
    QCOMPARE(formats.ParseDate((QStringLiteral("  ") + date).toStdString()), std::optional(day));
    if (!twoDigitYear.isEmpty()) QCOMPARE(formats.ParseDate(twoDigitYear.toStdString()), std::optional(day));
    QCOMPARE(formats.ParseDate("1998-03-04"), std::optional(day));
    for (const char* bad : {"", "tomorrow", "31/31/1998", "1998-02-30"}) QVERIFY2(!formats.ParseDate(bad), bad);
  }

  void currencyIsTheLocales() {
    QCOMPARE(QString::fromStdString(QtRegionalFormats{QLocale(QStringLiteral("en_US"))}.Currency(Money{12345000})),
             QStringLiteral("$1,234.50"));
    QCOMPARE(QString::fromStdString(QtRegionalFormats{QLocale(QStringLiteral("de_DE"))}.Currency(Money{15000})),
             QStringLiteral("1,50\u00a0€"));
  }
};

REGISTER_UI_TEST(RegionalFormatsTest)
#include "RegionalFormatsTest.moc"
