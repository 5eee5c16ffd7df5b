// On a screen scaled to 200 %: the drawings and icons are drawn in the screen's own
// pixels, sharp rather than enlarged. Run by ctest under QT_SCALE_FACTOR=2.
#include <QApplication>
#include <QSet>

#include "WindowFixture.h"
#include "app/core/PageIcons.h"
#include "app/ui/PageIcon.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Places where two neighbouring screen pixels inside one pixel of the widget differ.
// A picture drawn at 100 % and enlarged has none: each of its pixels became a 2 x 2 block.
int EdgesInsideWidgetPixels(const QImage& image) {
  int edges = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2)
      if (image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1)) ++edges;
  return edges;
}

}  // namespace

class ScaledScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

  void theGraphAndTheIndicatorAreDrawnInTheScreensPixels() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(100));
    QVERIFY(f.Start());
    f.ClickTab(2);
    QApplication::processEvents();
    for (QtSurface* picture : {f.window().GraphPicture(), f.window().LoggingIndicator()}) {
      const QImage& image = picture->Image();
      QCOMPARE(image.devicePixelRatio(), 2.0);
      QCOMPARE(image.size(), picture->size() * 2);
      // Their texts are drawn at the finer grain.
      QVERIFY2(EdgesInsideWidgetPixels(image) > 20, qPrintable(picture->objectName()));
    }
  }

  void tabIconsAreSharp() {
    const QSet<QRgb> drawn = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(128, 128, 128), qRgb(192, 0, 0)};
    for (int page = 0; page < 3; ++page) {
      const QPixmap pixmap = PageIcon(page).pixmap(QSize(kPageIconWidth, kPageIconHeight));
      QCOMPARE(pixmap.devicePixelRatio(), 2.0);
      QCOMPARE(pixmap.size(), QSize(2 * kPageIconWidth, 2 * kPageIconHeight));
      const QImage image = pixmap.toImage();
      if (page == 2) {
        QVERIFY(EdgesInsideWidgetPixels(image) > 0);  // the calendar's text
        continue;
      }
      // Nothing but the colours drawn: an icon enlarged smoothly has greys along its edges.
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb pixel = image.pixel(x, y);
          QVERIFY2(qAlpha(pixel) == 0 || drawn.contains(pixel | 0xff000000u),
                   qPrintable(QStringLiteral("icon %1 at %2,%3").arg(page).arg(x).arg(y)));
        }
    }
  }
};

REGISTER_QT_TEST_ON_REQUEST(ScaledScreenTest)

#include "ScaledScreenTest.moc"
