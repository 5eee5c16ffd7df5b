#include <QTest>

#include "app/core/LoggingIndicator.h"
#include "app/core/StatusBar.h"
#include "costs/RateTable.h"
#include "tests/support/QtTestRegistry.h"
#include "widgets/QtSurface.h"

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  // The status bar in twips lands on the pixels of the 629 x 21 picture.
  void statusBarInPixels() {
    QtSurface pic(nullptr, 629, 21, 9435, 315);
    StatusBar bar;
    bar.OutputObject(&pic);
    bar.SetMin(100);
    bar.SetMax(150);
    bar.SetValue(125);
    const QImage& image = pic.Image();
    const QColor highlight = pic.ToQColor(Color::System(SystemColor::Highlight));
    const QColor grey(192, 192, 192);
    QCOMPARE(image.pixelColor(10, 0), pic.ToQColor(Color::System(SystemColor::Highlight3D)));
    QCOMPARE(image.pixelColor(2, 10), pic.ToQColor(Color::System(SystemColor::ButtonShadow)));  // x 40 twips
    QCOMPARE(image.pixelColor(3, 10), highlight);
    QCOMPARE(image.pixelColor(81, 10), highlight);  // 1220 twips
    QCOMPARE(image.pixelColor(82, 10), grey);
    QCOMPARE(image.pixelColor(159, 10), pic.ToQColor(Color::System(SystemColor::Highlight3D)));  // 2399
    QCOMPARE(image.pixelColor(163, 4), pic.ToQColor(Color::System(SystemColor::ButtonShadow)));  // 2459, y 60
    // The fill runs from just under the frame's top line to just over its bottom line.
    QCOMPARE(image.pixelColor(10, 4), pic.ToQColor(Color::System(SystemColor::ButtonShadow)));  // y 60
    QCOMPARE(image.pixelColor(10, 5), highlight);
    QCOMPARE(image.pixelColor(10, 18), highlight);
    QCOMPARE(image.pixelColor(10, 19), pic.ToQColor(Color::System(SystemColor::Highlight3D)));  // y 285
  }

  // Each cell of the rate table: a 12 x 10 fill in its zone's colour, sunken between
  // a dark inner top and left edge and a light inner bottom and right edge.
  void rateTableCells_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("zone");
    QTest::newRow("Sunday 0:00, zone 1") << 0 << 1 << 1;
    QTest::newRow("Monday 8:00, zone 2") << 8 << 2 << 2;
    QTest::newRow("Saturday 23:00, zone 3") << 23 << 7 << 3;
  }
  void rateTableCells() {
    QFETCH(int, hour);
    QFETCH(int, day);
    QFETCH(int, zone);
    const QColor zones[] = {QColor(), QColor(128, 128, 128), QColor(255, 0, 0), QColor(0, 255, 255)};
    QtSurface pic(nullptr, 429, 125, 429, 125);
    RateTable rates;
    rates.Output(&pic);
    for (int k = 1; k <= 3; ++k) {
      const Color c = Color::Rgb(static_cast<std::uint8_t>(zones[k].red()), static_cast<std::uint8_t>(zones[k].green()),
                                 static_cast<std::uint8_t>(zones[k].blue()));
      if (k == 1) rates.RateColor1(c);
      else if (k == 2) rates.RateColor2(c);
      else rates.RateColor3(c);
    }
    for (std::int16_t d = 1; d <= 7; ++d)
      for (std::int16_t h = 0; h < 24; ++h) rates.SetData(h, d, 1);
    rates.SetData(static_cast<std::int16_t>(hour), static_cast<std::int16_t>(day), static_cast<std::int16_t>(zone));
    rates.ReDraw();

    const QImage& image = pic.Image();
    const int left = 32 + 16 * hour, top = 18 + 14 * (day - 1);
    const QColor fill = zones[zone];
    int filled = 0;
    for (int x = left; x < left + 16; ++x)
      for (int y = top; y < top + 14; ++y) {
        const bool inside = x >= left + 2 && x < left + 14 && y >= top + 2 && y < top + 12;
        QVERIFY2((image.pixelColor(x, y) == fill) == inside, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        filled += inside ? 1 : 0;
      }
    QCOMPARE(filled, 12 * 10);
    const QRgb dark = pic.ToQColor(Color::System(SystemColor::DarkShadow3D)).rgb();
    QCOMPARE(image.pixel(left + 1, top + 6), dark);
    QCOMPARE(image.pixel(left + 7, top + 1), dark);
    QVERIFY(qGray(dark) < qGray(zones[1].rgb()) / 2);  // sunken also in the grey of zone 1
    const QRgb light = pic.ToQColor(Color::System(SystemColor::Highlight3D)).rgb();
    QCOMPARE(image.pixel(left + 15, top + 6), light);
    QCOMPARE(image.pixel(left + 7, top + 13), light);
  }

  void loggingIndicatorColours() {
    QtSurface pic(nullptr, 89, 32, 1335, 480);
    DrawLoggingState(pic, true);
    QCOMPARE(pic.Image().pixelColor(1, 1), QColor(0, 255, 0));
    DrawLoggingState(pic, false);
    QCOMPARE(pic.Image().pixelColor(1, 1), QColor(255, 0, 0));
    bool text = false;  // black somewhere near the middle
    for (int x = 10; x < 79 && !text; ++x)
      for (int y = 8; y < 24 && !text; ++y) text = pic.Image().pixelColor(x, y) == QColor(0, 0, 0);
    QVERIFY(text);
  }
};

REGISTER_QT_TEST(QtSurfaceTest)
#include "QtSurfaceTest.moc"
