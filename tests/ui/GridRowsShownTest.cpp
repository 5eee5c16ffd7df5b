// The log grid formats only the rows on the screen, however many rows it has.
#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "app/ui/GridView.h"
#include "tests/support/QtTestRegistry.h"
#include "views/Grid.h"

namespace {

// Rows that count how often a text of theirs is asked for.
class CountingRows final : public GridRowSource {
 public:
  std::string CellText(std::size_t index, std::size_t col) const override {
    ++calls;
    return "row " + std::to_string(index) + " col " + std::to_string(col);
  }
  mutable std::size_t calls = 0;
};

}  // namespace

class GridRowsShownTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyTheRowsOnTheScreenAreFormatted() {
    constexpr int kRows = 1000000;
    Grid grid(3, 1);
    const auto rows = std::make_shared<CountingRows>();
    grid.AppendSourceRows(rows, kRows);
    GridView view(grid, nullptr, GridView::Selects::Rows);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.grab();  // painted
    QCOMPARE(view.model()->rowCount(), kRows);
    const int firstShown = view.rowAt(0), lastShown = view.rowAt(view.viewport()->height() - 1);
    QCOMPARE(firstShown, 0);
    QCOMPARE(view.model()->index(lastShown, 2).data().toString(), QString("row %1 col 2").arg(lastShown));
    // A screen of rows, asked for a few times over; never a million.
    QVERIFY2(rows->calls < 2000, std::to_string(rows->calls).c_str());

    view.setFocus();
    QTest::keyClick(&view, Qt::Key_End);
    view.grab();
    QCOMPARE(view.rowAt(view.viewport()->height() - 1), kRows - 1);
    QCOMPARE(view.model()->index(kRows - 1, 0).data().toString(), QString("row %1 col 0").arg(kRows - 1));
    QVERIFY2(rows->calls < 4000, std::to_string(rows->calls).c_str());
  }
};

REGISTER_QT_TEST(GridRowsShownTest)

#include "GridRowsShownTest.moc"
