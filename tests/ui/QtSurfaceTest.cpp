#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include "app/core/LoggingIndicator.h"
#include "app/core/PageIcons.h"
#include "app/ui/PageIcon.h"
#include "costs/RateTable.h"
#include "tests/support/QtTestRegistry.h"
#include "widgets/QtSurface.h"

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  // A picture that grows keeps the size of its units and is drawn afresh at every size.
  void aGrowingPictureKeepsItsUnitsAndIsDrawnAfresh() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* pic = new QtSurface(&window, 100, 50, 1500, 750, Color::Rgb(255, 255, 255));
    int draws = 0;
    pic->Grow([&] {
      ++draws;
      pic->FillBox(0, 0, pic->ScaleWidth(), pic->ScaleHeight(), Color::Rgb(0, 0, 255));
    });
    layout->addWidget(pic);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(pic->width() > 300);
    QVERIFY(draws > 0);
    QCOMPARE(pic->Image().size(), pic->size());
    QCOMPARE(pic->PixelWidth(), 15.0);
    QCOMPARE(pic->ScaleHeight(), pic->height() * 15.0);
    QCOMPARE(pic->Image().pixelColor(pic->width() - 1, pic->height() - 1), QColor(0, 0, 255));
    // It never shrinks below the size it was made at.
    window.resize(50, 30);
    QApplication::processEvents();
    QVERIFY(pic->width() >= 100 && pic->height() >= 50);
  }

  // The tabs' icons: drawn whole, the grid and the sum on a clear ground, the calendar
  // filling its box.
  void pageIconsOnAClearGround() {
    for (int page = 0; page < 3; ++page) {
      const QImage icon = PageIcon(page).pixmap(QSize(kPageIconWidth, kPageIconHeight)).toImage();
      QCOMPARE(icon.size(), QSize(kPageIconWidth, kPageIconHeight));
      int clear = 0, black = 0;
      for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
          const QColor c = icon.pixelColor(x, y);
          if (c.alpha() == 0) ++clear;
          else if (c == Qt::black) ++black;
        }
      QVERIFY2((clear > 10) == (page != 2), qPrintable(QString::number(page)));
      QVERIFY2(black >= 20, qPrintable(QString::number(page)));
    }
    // The calendar's red band across its top, inside its black outline.
    const QImage calendar = PageIcon(2).pixmap(QSize(kPageIconWidth, kPageIconHeight)).toImage();
    QCOMPARE(calendar.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(calendar.pixelColor(7, 2), QColor(192, 0, 0));
    QCOMPARE(calendar.pixelColor(0, 12), QColor(Qt::black));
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
