#include <QAction>
#include <QApplication>
#include <QMap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "DarkDesktopPalette.h"
#include "WindowFixture.h"
#include "costs/RateTable.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "tests/support/QtTestRegistry.h"
#include "tests/ui/WhileOpen.h"

namespace {

// Relative luminance and contrast ratio as WCAG defines them: 4.5 is readable text.
double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
bool Dark(const QColor& c) { return Luminance(c) < 0.1; }

// The colour most pixels of the picture have: its ground.
QColor Ground(const QImage& image) {
  QMap<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > counts.value(most)) most = it.key();
  return QColor(most);
}

int PixelsOf(const QImage& image, const QColor& colour, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  return n;
}

// Pixels that stand out from the ground as readable text does.
int InkOn(const QImage& image, const QColor& ground, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += Contrast(image.pixelColor(x, y), ground) >= 4.5 ? 1 : 0;
  return n;
}

// The window's ground in the gap between the logging indicator and the warning field.
QColor BelowIndicator(MainWindow& window) {
  const QWidget* indicator = window.LoggingIndicator();
  const QPoint at = indicator->mapTo(&window, QPoint(indicator->width() / 2, indicator->height() + 2));
  return window.grab().toImage().pixelColor(at);
}

QImage RateTablePicture(MainWindow& window) {
  QImage picture;
  const bool opened = WhileOpen<CommunicationCostsDialog>(
      window, "mnuCCosts", [&picture](CommunicationCostsDialog& d) { picture = d.ratesPicture->Image(); });
  if (!opened) qWarning("the Communication Costs dialog did not open");
  return picture;
}

// Ticks or unticks the look's box with a click, then OK.
bool ChooseLook(WindowFixture& f, bool follow) {
  f.boxes.answers = {MessageAnswer::Ok};  // "Are you sure ...?"
  bool ticked = false;
  const bool opened = WhileOpen<OptionsDialog>(f.window(), "mnuOptions", [&](OptionsDialog& d) {
    ticked = d.desktopLookBox->isChecked();
    QTest::mouseClick(d.desktopLookBox, Qt::LeftButton, {}, QPoint(6, d.desktopLookBox->height() / 2));
    QTest::mouseClick(d.okButton, Qt::LeftButton);
  });
  return opened && ticked == !follow;
}

void AddTwoMonths(WindowFixture& f) {
  f.AddSession(*MakeDateTime(2001, 7, 10, 10, 0, 0), 3600, 5000000, 2000000);
  f.AddSession(*MakeDateTime(2001, 8, 1, 10, 0, 0), 1800, 1000000, 4000000);
}

}  // namespace

class DesktopLookTest : public QObject {
  Q_OBJECT

 private slots:
  // With the option on, the dark desktop's colours everywhere: no drawing keeps a light
  // ground, and what is drawn on the dark one stays readable.
  void followsADarkDesktop() {
    const QPalette dark = DarkDesktopPalette();
    const QColor window = dark.color(QPalette::Window), field = dark.color(QPalette::Base);
    const QColor text = dark.color(QPalette::Text);
    WindowFixture f;
    WriteFile(f.SettingsFile(), "[Look]\nbFollowDesktop=True\n");
    AddTwoMonths(f);
    QVERIFY(f.Start());
    QCOMPARE(QGuiApplication::palette().color(QPalette::Window), window);

    // Around the logging indicator: the window's ground and the field without a warning.
    QCOMPARE(BelowIndicator(f.window()), window);
    QVERIFY(Dark(window));
    QCOMPARE(f.window().UsageWarning()->grab().toImage().pixelColor(3, 3), window);
    // The indicator keeps its red, its text black on it.
    const QImage indicator = f.window().LoggingIndicator()->Image();
    const QColor lamp = indicator.pixelColor(2, 2);
    QCOMPARE(lamp, QColor(255, 0, 0));
    QVERIFY(InkOn(indicator, lamp, indicator.rect()) > 20);
    // The sums under the log are fields.
    QCOMPARE(f.child<QLabel>("lblSumDur1")->grab().toImage().pixelColor(3, 3), field);

    f.ClickTab(2);
    const QImage graph = f.window().GraphPicture()->Image();
    QCOMPARE(Ground(graph), field);
    QVERIFY(Dark(field));
    QCOMPARE(PixelsOf(graph, Qt::white), 0);  // nothing left of the white ground, under the hatching neither
    // Axes, outlines and texts in the text's colour, readable on the ground.
    QVERIFY(Contrast(text, field) >= 7);
    QVERIFY(PixelsOf(graph, text) > graph.width());
    // The bars keep their colours, the blue one light enough to show on the dark.
    QVERIFY(PixelsOf(graph, QColor(0, 255, 255)) > 100);
    QVERIFY(PixelsOf(graph, QColor(96, 160, 255)) > 20);
    QVERIFY(Contrast(QColor(96, 160, 255), field) >= 4.5);

    // The tabs' icons: the sum sign in the tab's text, the grid a field.
    const QImage sum = f.window().Pages()->tabIcon(1).pixmap(QSize(16, 13)).toImage();
    int opaque = 0;
    for (int y = 0; y < sum.height(); ++y)
      for (int x = 0; x < sum.width(); ++x)
        if (sum.pixelColor(x, y).alpha() > 0) {
          ++opaque;
          QCOMPARE(sum.pixelColor(x, y), dark.color(QPalette::WindowText));
        }
    QVERIFY(opaque >= 20);
    QVERIFY(Contrast(dark.color(QPalette::WindowText), window) >= 7);
    QCOMPARE(f.window().Pages()->tabIcon(0).pixmap(QSize(16, 13)).toImage().pixelColor(3, 8), field);

    // The rate table: the dialog's ground and a grid of its dark shades, the day names readable.
    const QImage rates = RateTablePicture(f.window());
    QVERIFY(!rates.isNull());
    QCOMPARE(rates.pixelColor(2, 2), window);
    QCOMPARE(rates.pixelColor(RateTable::kGridLeft + 8, RateTable::kGridTop), dark.color(QPalette::Button));
    QVERIFY(Dark(dark.color(QPalette::Button)));
    QVERIFY(InkOn(rates, window, QRect(0, RateTable::kGridTop, RateTable::kGridLeft - 2, 7 * RateTable::kCellHeight)) >
            40);
    QVERIFY(InkOn(rates, window, QRect(RateTable::kGridLeft, 0, 24 * RateTable::kCellWidth, RateTable::kGridTop - 1)) >
            40);
  }

  // Off, as by default, the classic grey look stays, also on a dark desktop.
  void keepsTheClassicGreyOnADarkDesktop() {
    WindowFixture f;
    AddTwoMonths(f);
    QVERIFY(f.Start());
    QCOMPARE(BelowIndicator(f.window()), QColor(192, 192, 192));
    QCOMPARE(f.window().UsageWarning()->grab().toImage().pixelColor(3, 3), QColor(192, 192, 192));
    QCOMPARE(f.child<QLabel>("lblSumDur1")->grab().toImage().pixelColor(3, 3), QColor(Qt::white));
    f.ClickTab(2);
    const QImage graph = f.window().GraphPicture()->Image();
    QCOMPARE(Ground(graph), QColor(Qt::white));
    QVERIFY(PixelsOf(graph, Qt::black) > graph.width());
    QVERIFY(PixelsOf(graph, QColor(0, 0, 255)) > 20);
    const QImage rates = RateTablePicture(f.window());
    QVERIFY(!rates.isNull());
    QCOMPARE(rates.pixelColor(2, 2), QColor(192, 192, 192));
    QVERIFY(PixelsOf(rates, Qt::black, QRect(0, RateTable::kGridTop, RateTable::kGridLeft - 2, 98)) > 40);
    QCOMPARE(f.window().Pages()->tabIcon(1).pixmap(QSize(16, 13)).toImage().pixelColor(4, 0), QColor(Qt::black));
  }

  // Ticked in Options, the colours change at once and the settings file keeps the
  // choice; unticked, the classic grey comes back.
  void optionsSwitchTheColoursAtOnce() {
    WindowFixture f;
    AddTwoMonths(f);
    QVERIFY(f.Start());
    f.ClickTab(2);
    QCOMPARE(BelowIndicator(f.window()), QColor(192, 192, 192));

    QVERIFY(ChooseLook(f, true));
    QVERIFY2(ReadFile(f.SettingsFile()).find("[Look]\nbFollowDesktop=True\n") != std::string::npos,
             ReadFile(f.SettingsFile()).c_str());
    const QPalette dark = DarkDesktopPalette();
    QCOMPARE(BelowIndicator(f.window()), dark.color(QPalette::Window));
    QCOMPARE(f.window().UsageWarning()->grab().toImage().pixelColor(3, 3), dark.color(QPalette::Window));
    QCOMPARE(Ground(f.window().GraphPicture()->Image()), dark.color(QPalette::Base));
    QCOMPARE(f.window().Pages()->tabIcon(1).pixmap(QSize(16, 13)).toImage().pixelColor(4, 0),
             dark.color(QPalette::WindowText));

    QVERIFY(ChooseLook(f, false));  // the box shows the choice stored
    QVERIFY(ReadFile(f.SettingsFile()).find("[Look]\nbFollowDesktop=False\n") != std::string::npos);
    QCOMPARE(BelowIndicator(f.window()), QColor(192, 192, 192));
    QCOMPARE(Ground(f.window().GraphPicture()->Image()), QColor(Qt::white));
  }
};

REGISTER_QT_TEST(DesktopLookTest)
#include "DesktopLookTest.moc"
