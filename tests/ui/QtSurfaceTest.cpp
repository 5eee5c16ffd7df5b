#include <QTest>

#include "app/core/LoggingIndicator.h"
#include "app/core/clsStatBar.h"
#include "app/ui/QtSurface.h"
#include "tests/ui/UiTestRegistry.h"

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  // The status bar in twips lands on the pixels of the 629 x 21 picture.
  void statusBarInPixels() {
    QtSurface pic(nullptr, 629, 21, 9435, 315);
    clsStatBar bar;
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

REGISTER_UI_TEST(QtSurfaceTest)
#include "QtSurfaceTest.moc"
