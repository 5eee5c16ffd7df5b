// Taking a connection out from the log grid's menu in the real window, by a right
// click and by the keyboard's Menu key and Shift+F10, and bringing it back.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "WindowFixture.h"
#include "app/core/ExcludeConnection.h"
#include "output/ui/ExportCommand.h"
#include "tests/support/QtTestRegistry.h"
#include "views/NumberFormats.h"

namespace {

// The popup menu that is up, if any.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QAction* ExcludeAction(QMenu* menu) { return menu->findChild<QAction*>(QStringLiteral("mnuExclude")); }

// Pixels of row's text that are drawn near black: the counted rows' text is, the
// greyed row's is not.
int DarkPixels(GridView* grid, int row) {
  const QRect r = grid->visualRect(grid->model()->index(row, 0))
                      .united(grid->visualRect(grid->model()->index(row, grid->model()->columnCount() - 1)));
  const QImage image = grid->viewport()->grab(r).toImage();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 60) ++dark;
  return dark;
}

}  // namespace

class ExcludeConnectionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    f_.WriteAdapter("1");
    // 10, 20 and 30 minutes on three days, the last one doubled.
    f_.AddSession(*MakeDateTime(1998, 3, 1, 12, 0, 0), 600, 100, 1000);
    f_.AddSession(*MakeDateTime(1998, 3, 2, 12, 0, 0), 1200, 200, 2000);
    f_.AddSession(*MakeDateTime(1998, 3, 3, 12, 0, 0), 1800, 300, 3000);
    f_.AddSession(*MakeDateTime(1998, 3, 3, 12, 0, 0), 1800, 300, 3000);
    QVERIFY(f_.Start());
    QCOMPARE(f_.gridRows(), 4);
  }

  void rightClickExcludesTheRowUnderTheMouse() {
    GridView* grid = f_.window().LogGrid();
    f_.ClickRow(0);
    f_.ClickRow(1, Qt::NoModifier, Qt::RightButton);
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QAction* exclude = ExcludeAction(menu);
    QVERIFY(exclude);
    QCOMPARE(exclude->text(), QString::fromLatin1(kExcludeConnectionText));
    QVERIFY(exclude->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(exclude).center());
    QVERIFY(!OpenMenu());

    // Still shown, greyed, with a tooltip; out of the sums.
    QCOMPARE(f_.gridRows(), 4);
    QVERIFY(f_.model().Table()[1].excluded);
    QCOMPARE(grid->model()->index(1, 2).data(Qt::ToolTipRole).toString(), QString::fromLatin1(kExcludedRowTip));
    QVERIFY(grid->model()->index(0, 2).data(Qt::ToolTipRole).isNull());
    f_.ClickRow(3);  // no row of the two compared is highlighted
    QVERIFY(DarkPixels(grid, 0) > 20);
    QCOMPARE(DarkPixels(grid, 1), 0);
    f_.ClickRow(0);
    f_.ClickRow(3, Qt::ShiftModifier);
    QCOMPARE(f_.label("lblSumDur1"), QStringLiteral("70 min"));  // 10 + 30 + 30
    QCOMPARE(f_.label("lblSumRec"), QString::fromStdString(FormatByteCount(7000, f_.Formats())));
    QCOMPARE(f_.child<QLabel>("lblNumSes")->text(), QStringLiteral("3"));

    // File, Export leaves it out, and the status bar counts what was saved.
    const std::string path = f_.DataDir() + "/export.csv";
    f_.window().chooseExportFile = [&path](QWidget*, ExportForm) { return std::optional(ExportChoice{path}); };
    QTest::keyClick(&f_.window(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(f_.window().menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile")), Qt::Key_X);
    QCOMPARE(f_.model().statusBar.Text(), "3 connections saved as " + path);
    const std::string saved = ReadFile(path);
    QCOMPARE(std::count(saved.begin(), saved.end(), '\n'), 4);  // the header and three connections
    QVERIFY(saved.find("1998-03-02") == std::string::npos);

    // The same row's menu now brings it back.
    f_.ClickRow(1, Qt::NoModifier, Qt::RightButton);
    menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(ExcludeAction(menu)->text(), QString::fromLatin1(kIncludeConnectionText));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(ExcludeAction(menu)).center());
    QVERIFY(!f_.model().Table()[1].excluded);
    f_.ClickRow(0);
    f_.ClickRow(3, Qt::ShiftModifier);
    QCOMPARE(f_.label("lblSumDur1"), QStringLiteral("90 min"));
  }

  void menuKeysExcludeTheCurrentRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
  }
  void menuKeysExcludeTheCurrentRow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    GridView* grid = f_.window().LogGrid();
    // The twin of the doubled connection, reached by keys.
    f_.ClickRow(0);
    for (int i = 0; i < 3; ++i) QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 3);
    QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu* menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(ExcludeAction(menu)->text(), QString::fromLatin1(kExcludeConnectionText));
    QTest::keyClick(menu, Qt::Key_Down);  // Copy
    QTest::keyClick(menu, Qt::Key_Down);  // Exclude Connection
    QCOMPARE(menu->activeAction(), ExcludeAction(menu));
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!f_.model().Table()[2].excluded);
    QVERIFY(f_.model().Table()[3].excluded);
    QCOMPARE(f_.child<QLabel>("lblNumSes")->text(), QStringLiteral("3"));
    f_.ClickRow(2);
    f_.ClickRow(3, Qt::ShiftModifier);
    QCOMPARE(f_.label("lblSumDur1"), QStringLiteral("30 min"));
    // Back, by the keys again.
    QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(ExcludeAction(menu)->text(), QString::fromLatin1(kIncludeConnectionText));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(!f_.model().Table()[3].excluded);
  }

 private:
  WindowFixture f_;
};

REGISTER_QT_TEST(ExcludeConnectionWindowTest)
#include "ExcludeConnectionWindowTest.moc"
