// The window grows: the grids show more, the graph and the statistics get the room,
// the commands keep their places; and it opens where it was closed.
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>

#include "WindowFixture.h"
#include "app/ui/StatisticsPage.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// The rows of the log grid wholly in view.
int RowsInView(GridView* grid) {
  const int last = grid->rowAt(grid->viewport()->height() - 1);
  return last < 0 ? grid->model()->rowCount() : last - grid->rowAt(0);
}

// The place of a widget inside the window's central area.
QRect InClient(MainWindow& window, QWidget* widget) {
  return QRect(widget->mapTo(window.centralWidget(), QPoint(0, 0)), widget->size());
}

// The columns of pixels of the graph that hold anything but its white ground.
int DrawnColumns(const QImage& image) {
  int columns = 0;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (image.pixelColor(x, y) != Qt::white) {
        ++columns;
        break;
      }
  return columns;
}

void ResizeAndWait(MainWindow& window, QSize size) {
  window.resize(size);
  QTRY_COMPARE(window.size(), size);
  QApplication::processEvents();
}

}  // namespace

class WindowSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void aLargerWindowShowsMoreAndKeepsTheCommandsInPlace() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(300));
    QVERIFY(f.Start());
    MainWindow& w = f.window();
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    GridView* grid = w.LogGrid();
    const int rowsBefore = RowsInView(grid);
    const int firstColumnBefore = grid->columnWidth(0);
    const QRect updateBefore = InClient(w, f.button("cmdUpdate"));
    const int updateFromRight = w.centralWidget()->width() - updateBefore.x();
    f.ClickTab(1);
    const QSize statisticsBefore = w.Statistics()->ScrollArea()->viewport()->size();
    f.ClickTab(2);
    const QSize graphBefore = w.GraphPicture()->size();
    f.ClickTab(0);

    ResizeAndWait(w, w.size() + QSize(500, 400));
    QVERIFY2(RowsInView(grid) >= rowsBefore + 20, qPrintable(QString::number(RowsInView(grid))));
    QVERIFY(grid->columnWidth(0) > firstColumnBefore);
    // Each sum still stands under the column it sums.
    const QHeaderView* header = grid->horizontalHeader();
    const char* const sums[] = {"lblSumDur1", "lblSumTrns", "lblSumRec", "lblSumComCosts", "lblSumServCosts"};
    for (int column = 1; column <= 5; ++column) {
      QWidget* sum = f.child<QLabel>(sums[column - 1]);
      const QPoint columnLeft = grid->viewport()->mapTo(&w, QPoint(header->sectionViewportPosition(column), 0));
      QCOMPARE(sum->mapTo(&w, QPoint(0, 0)).x(), columnLeft.x());
      QCOMPARE(sum->width(), header->sectionSize(column));
    }
    // The commands: at the same height, as far from the right edge; Exit at the bottom.
    const QRect updateAfter = InClient(w, f.button("cmdUpdate"));
    QCOMPARE(updateAfter.y(), updateBefore.y());
    QCOMPARE(w.centralWidget()->width() - updateAfter.x(), updateFromRight);
    QCOMPARE(updateAfter.size(), updateBefore.size());
    QVERIFY(w.centralWidget()->height() - InClient(w, f.button("cmdExit")).bottom() < 10);

    f.ClickTab(1);
    QVERIFY(w.Statistics()->ScrollArea()->viewport()->height() > statisticsBefore.height() + 300);
    QTRY_VERIFY(!w.Statistics()->ScrollArea()->verticalScrollBar()->isVisible());  // both frames in view

    f.ClickTab(2);
    QtSurface* graph = w.GraphPicture();
    QApplication::processEvents();
    QCOMPARE(graph->Image().size(), graph->size());
    QVERIFY(graph->width() >= graphBefore.width() + 500);
    QVERIFY(graph->height() > graphBefore.height() + 200);
    // Drawn afresh at the new size: its bars and axes reach across it.
    QVERIFY2(DrawnColumns(graph->Image()) > graph->width() * 3 / 4,
             qPrintable(QString::number(DrawnColumns(graph->Image()))));

    // Back to the default size, everything as it was.
    ResizeAndWait(w, w.minimumSize());
    f.ClickTab(0);
    QApplication::processEvents();
    QCOMPARE(RowsInView(grid), rowsBefore);
    QCOMPARE(grid->columnWidth(0), firstColumnBefore);
    f.ClickTab(2);
    QCOMPARE(graph->size(), graphBefore);
  }

  void itCannotBeMadeSmallerThanItsDefault() {
    WindowFixture f;
    QVERIFY(f.Start());
    MainWindow& w = f.window();
    const QSize least = w.size();
    w.resize(300, 200);
    QApplication::processEvents();
    QCOMPARE(w.size(), least);
  }

  void itOpensWhereItWasClosed() {
    WindowFixture f;
    QVERIFY(f.Start());
    const QRect area = f.window().screen()->availableGeometry();
    const QRect placed(area.x() + 40, area.y() + 50, f.window().width() + 120, f.window().height() + 80);
    f.window().setGeometry(placed);
    QTRY_COMPARE(f.window().geometry(), placed);
    f.CloseByCloseBox();
    {
      QSettings ini(QString::fromStdString(f.SettingsFile()), QSettings::IniFormat);
      QCOMPARE(ini.value("Window/iWidth").toInt(), placed.width());
      QCOMPARE(ini.value("Window/bMaximized").toString(), QStringLiteral("False"));
    }
    QVERIFY(f.Start());
    QCOMPARE(f.window().geometry(), placed);

    f.window().showMaximized();
    QTRY_VERIFY(f.window().isMaximized());
    f.CloseByCloseBox();
    QVERIFY(f.Start());
    QVERIFY(f.window().isMaximized());
    QCOMPARE(f.window().normalGeometry(), placed);  // where it goes back to
  }

  void placesOffEveryScreenOpenAtTheDefaultSize_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("far off to the right") << "iLeft=100000\niTop=100\niWidth=800\niHeight=600";
    QTest::newRow("above the screen") << "iLeft=100\niTop=-5000\niWidth=800\niHeight=600";
    QTest::newRow("larger than the screen") << "iLeft=0\niTop=0\niWidth=90000\niHeight=90000";
    QTest::newRow("smaller than the least") << "iLeft=100\niTop=100\niWidth=20\niHeight=20";
    QTest::newRow("no number") << "iLeft=100\niTop=100\niWidth=wide\niHeight=600";
  }
  void placesOffEveryScreenOpenAtTheDefaultSize() {
    QFETCH(QString, place);
    WindowFixture f;
    WriteFile(f.SettingsFile(), "[Window]\n" + place.toStdString() + "\nbMaximized=False\n");
    QVERIFY(f.Start());
    MainWindow& w = f.window();
    QCOMPARE(w.size(), w.minimumSize());
    const QRect area = w.screen()->geometry();
    QVERIFY(area.contains(w.geometry()));
    // Centred before the window manager's frame came, which moves it by the frame's width.
    QVERIFY(std::abs(w.frameGeometry().center().x() - area.center().x()) <= 4);
  }
};

REGISTER_QT_TEST(WindowSizeTest)

#include "WindowSizeTest.moc"
