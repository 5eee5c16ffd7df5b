// The monthly summary of a log of many months: years in the labels, and the graph's
// scroll bar to its earlier months.
#include <QScrollBar>

#include "WindowFixture.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Pixels of the usage bars' cyan below the legend row.
int CyanBarPixels(const QImage& image) {
  int count = 0;
  for (int y = 20; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == QColor(0, 255, 255)) ++count;
  return count;
}

}  // namespace

class SummaryYearsTest : public QObject {
  Q_OBJECT

 private slots:
  void graphShowsTheLatestTwelveMonthsAndScrollsToEarlierOnes() {
    WindowFixture f;
    // Fifteen months from March 1998; only the first has minutes enough for a bar.
    for (int i = 0; i < 15; ++i)
      f.AddSession(*MakeDateTime(1998 + (i + 2) / 12, (i + 2) % 12 + 1, 3, 10, 0, 0), i == 0 ? 3600 : 30, 1000, 2000);
    QVERIFY(f.Start());
    f.ClickTab(2);
    QScrollBar* bar = f.window().GraphScrollBar();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(f.window().SummaryGrid()->model()->index(0, 0).data().toString(), QStringLiteral("March 1998"));
    QCOMPARE(f.window().SummaryGrid()->model()->index(14, 0).data().toString(), QStringLiteral("May 1999"));
    QCOMPARE(CyanBarPixels(f.window().GraphPicture()->grab().toImage()), 0);

    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    QVERIFY(CyanBarPixels(f.window().GraphPicture()->grab().toImage()) > 100);
  }

  void graphOfAYearHasNoScrollBar() {
    WindowFixture f;
    for (int m = 1; m <= 12; ++m) f.AddSession(*MakeDateTime(1998, m, 3, 10, 0, 0), 3600, 1000, 2000);
    QVERIFY(f.Start());
    f.ClickTab(2);
    QVERIFY(!f.window().GraphScrollBar()->isVisible());
    QCOMPARE(f.window().SummaryGrid()->model()->index(0, 0).data().toString(), QStringLiteral("January"));
  }
};

REGISTER_QT_TEST(SummaryYearsTest)
#include "SummaryYearsTest.moc"
