// Every way a user selects in the log grid ends with whole rows selected, the
// sums of exactly those rows under the grid, and Copy giving exactly those rows.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QStringList>

#include "WindowFixture.h"
#include "tests/support/QtTestRegistry.h"
#include "views/LogGrid.h"

namespace {

constexpr int kLastRow = -1;     // the last row of the grid
constexpr int kCurrentRow = -2;  // the row of the grid's current cell

QPoint RowCentre(GridView* grid, int row) { return grid->visualRect(grid->model()->index(row, 1)).center(); }

// Runs a gesture written as words: "c3" click row 3, "s5" Shift+click row 5,
// "d1-4" drag from row 1 to row 4, "k:Down" a key, "K:Down" the key with Shift,
// "a" Ctrl+A.
void Perform(GridView* grid, const QString& script) {
  grid->setFocus();
  for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QChar kind = word[0];
    if (kind == QLatin1Char('c') || kind == QLatin1Char('s')) {
      const Qt::KeyboardModifiers mods = kind == QLatin1Char('s') ? Qt::ShiftModifier : Qt::NoModifier;
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, RowCentre(grid, word.mid(1).toInt()));
    } else if (kind == QLatin1Char('d')) {
      const QStringList ends = word.mid(1).split(QLatin1Char('-'));
      const int from = ends[0].toInt(), to = ends[1].toInt();
      QTest::mousePress(grid->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(grid, from));
      for (int row = from; row != to;) {
        row += to > from ? 1 : -1;
        QTest::mouseMove(grid->viewport(), RowCentre(grid, row));
      }
      QTest::mouseRelease(grid->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(grid, to));
    } else if (kind == QLatin1Char('k') || kind == QLatin1Char('K')) {
      static const QHash<QString, Qt::Key> kKeys{
          {QStringLiteral("Down"), Qt::Key_Down},     {QStringLiteral("Up"), Qt::Key_Up},
          {QStringLiteral("Home"), Qt::Key_Home},     {QStringLiteral("End"), Qt::Key_End},
          {QStringLiteral("PgDn"), Qt::Key_PageDown}, {QStringLiteral("PgUp"), Qt::Key_PageUp},
          {QStringLiteral("Right"), Qt::Key_Right}};
      QTest::keyClick(grid, kKeys.value(word.mid(2)), kind == QLatin1Char('K') ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind == QLatin1Char('a')) {
      QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    }
  }
}

// The rows (0 = the first under the header) that the view highlights, when they
// are whole rows side by side; {-1, -1} otherwise.
std::pair<int, int> HighlightedRows(GridView* grid) {
  const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
  if (cells.isEmpty()) return {-1, -1};
  int top = cells[0].row(), bottom = top;
  for (const QModelIndex& i : cells) top = std::min(top, i.row()), bottom = std::max(bottom, i.row());
  const int columns = grid->model()->columnCount();
  if (cells.size() != (bottom - top + 1) * columns) return {-1, -1};
  return {top, bottom};
}

// What Copy must give for rows first..last: every cell as shown, a TAB after each,
// CR LF after each row.
QString RowsText(WindowFixture& f, int first, int last) {
  QString text;
  for (int r = first; r <= last; ++r) {
    for (int c = 0; c < 6; ++c) text += f.cell(r, c) + QLatin1Char('\t');
    text += QStringLiteral("\r\n");
  }
  return text;
}

QString CopyByKey(GridView* grid) {
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  return QGuiApplication::clipboard()->text();
}

}  // namespace

class GridGestureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(f_.SimulateDriverLog(60));
    f_.WriteAdapter("1");
    QVERIFY(f_.Start());
    QVERIFY(f_.gridRows() > 40);
  }

  void gestureSelectsWholeRows_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("click") << "c2" << 2 << 2;
    QTest::newRow("Shift+click") << "c1 s4" << 1 << 4;
    QTest::newRow("drag down") << "d1-4" << 1 << 4;
    QTest::newRow("drag up") << "d6-3" << 3 << 6;
    QTest::newRow("drag over a selected row") << "c2 d2-5" << 2 << 5;
    QTest::newRow("Down") << "c2 k:Down" << 3 << 3;
    QTest::newRow("Down twice") << "c2 k:Down k:Down" << 4 << 4;
    QTest::newRow("Up") << "c5 k:Up" << 4 << 4;
    QTest::newRow("Right keeps the row") << "c5 k:Right" << 5 << 5;
    QTest::newRow("Shift+Down three times") << "c2 K:Down K:Down K:Down" << 2 << 5;
    QTest::newRow("Shift+Up twice") << "c5 K:Up K:Up" << 3 << 5;
    QTest::newRow("Shift+Down then Shift+Up") << "c2 K:Down K:Down K:Up" << 2 << 3;
    QTest::newRow("Shift+Down after a drag") << "d1-3 K:Down" << 1 << 4;
    QTest::newRow("Home") << "c7 k:Home" << 0 << 0;
    QTest::newRow("End") << "c3 k:End" << kLastRow << kLastRow;
    QTest::newRow("Shift+Home") << "c3 K:Home" << 0 << 3;
    QTest::newRow("Shift+End") << "c3 K:End" << 3 << kLastRow;
    QTest::newRow("PgDn") << "c0 k:PgDn" << kCurrentRow << kCurrentRow;
    QTest::newRow("PgUp") << "c40 k:PgUp" << kCurrentRow << kCurrentRow;
    QTest::newRow("Shift+PgDn") << "c1 K:PgDn" << 1 << kCurrentRow;
    QTest::newRow("Ctrl+A") << "c3 a" << 0 << kLastRow;
  }

  void gestureSelectsWholeRows() {
    QFETCH(QString, script);
    QFETCH(int, first);
    QFETCH(int, last);
    GridView* grid = f_.window().LogGrid();
    // Start elsewhere, so that a gesture that does nothing cannot pass.
    Perform(grid, QStringLiteral("c20"));
    Perform(grid, script);
    const int lastRow = f_.gridRows() - 1, current = grid->currentIndex().row();
    const auto resolve = [&](int row) { return row == kLastRow ? lastRow : row == kCurrentRow ? current : row; };
    first = resolve(first);
    last = resolve(last);
    if (script.contains(QLatin1String("PgDn"))) QVERIFY(current > 1);
    if (script.contains(QLatin1String("PgUp"))) QVERIFY(current < 40);

    QCOMPARE(HighlightedRows(grid), std::make_pair(first, last));
    const Grid& g = f_.model().Log().logGrid;
    QCOMPARE(g.SelStartRow(), std::size_t(first + 1));
    QCOMPARE(g.SelEndRow(), std::size_t(last + 1));
    QCOMPARE(g.SelStartCol(), std::size_t{0});
    QCOMPARE(g.SelEndCol(), std::size_t{5});

    // The minutes added up here from the table the grid shows (the whole log, so
    // row r is entry r); the other sums as the sum function gives them for exactly
    // those entries.
    const SessionTable& table = f_.model().Table();
    QCOMPARE(f_.model().Log().Range().first, 0);
    std::int64_t seconds = 0;
    for (int r = first; r <= last; ++r) seconds += table[static_cast<std::size_t>(r)].lengthSeconds;
    QCOMPARE(f_.label("lblSumDur1"), QStringLiteral("%1 min").arg(seconds / 60));
    const auto sums = SumSessions(table, first, last, f_.Formats());
    QVERIFY(sums.has_value());
    QCOMPARE(f_.label("lblSumTrns").toStdString(), sums->transmitted);
    QCOMPARE(f_.label("lblSumRec").toStdString(), sums->received);
    QCOMPARE(f_.label("lblSumComCosts").toStdString(), sums->commCosts);
    QCOMPARE(f_.label("lblSumServCosts").toStdString(), sums->servCosts);

    PeriodFrame* p = f_.window().PeriodControlsFrame();
    QCOMPARE(p->fromBox->text(), f_.cell(first, 0).section(QLatin1Char(' '), 0, 0));
    QCOMPARE(p->toBox->text(), f_.cell(last, 0).section(QLatin1Char(' '), 0, 0));

    const QString rows = RowsText(f_, first, last);
    QCOMPARE(CopyByKey(grid), rows);
    // The Copy key changes nothing of the selection; Edit > Copy gives the same.
    QCOMPARE(HighlightedRows(grid), std::make_pair(first, last));
    QGuiApplication::clipboard()->clear();
    f_.child<QAction>("mnuCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), rows);
  }

  void programSelectionsAreNotTheUsers() {
    GridView* grid = f_.window().LogGrid();
    Perform(grid, QStringLiteral("d2-4"));
    const QString sum = f_.label("lblSumDur1");
    // Update Log refills the grid and selects rows itself; the sums stay as they were.
    QTest::mouseClick(f_.button("cmdUpdate"), Qt::LeftButton);
    QCOMPARE(f_.label("lblSumDur1"), sum);
    // A key release alone (no press in the grid) is no selection of the user's.
    QTest::keyRelease(grid, Qt::Key_Shift);
    f_.model().Log().logGrid.SetSelection(8, 9, 0, 0);
    QCOMPARE(f_.label("lblSumDur1"), sum);
  }

  void summaryGridCopiesByKey() {
    f_.ClickTab(2);
    QCOMPARE(f_.model().ActiveTab(), 2);
    GridView* summary = f_.window().SummaryGrid();
    const QModelIndex from = summary->model()->index(0, 1), to = summary->model()->index(1, 2);
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, Qt::NoModifier, summary->visualRect(from).center());
    QTest::mouseClick(summary->viewport(), Qt::LeftButton, Qt::ShiftModifier, summary->visualRect(to).center());
    const auto text = [summary](int r, int c) { return summary->model()->index(r, c).data().toString(); };
    const QString expected = text(0, 1) + '\t' + text(0, 2) + "\t\r\n" + text(1, 1) + '\t' + text(1, 2) + "\t\r\n";
    QCOMPARE(CopyByKey(summary), expected);
    f_.ClickTab(0);
    QCOMPARE(f_.model().ActiveTab(), 0);
  }

 private:
  WindowFixture f_;
};

// Grids that show no session: an empty log, and a period between two sessions.
class EmptyGridGestureTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyLogSelectsNothingToSum() {
    WindowFixture f;
    QVERIFY(f.Start());
    GridView* grid = f.window().LogGrid();
    for (const char* script : {"c2", "d1-4", "c3 k:Down K:Down k:End K:Home", "a"}) {
      Perform(grid, QString::fromLatin1(script));
      QCOMPARE(f.label("lblSumDur1"), QString());
      QCOMPARE(f.label("lblSumComCosts"), QString());
    }
  }

  void headerOnlyGridCopiesNothing() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(4));
    QVERIFY(f.Start());
    // A period of one day between the first two sessions shows the header alone.
    const SessionTable& table = f.model().Table();
    QVERIFY(table.size() >= 2 && table[0].startTime && table[1].startTime);
    const DateTime between{table[0].startTime->seconds + kSecondsPerDay};
    QVERIFY(ToCivil(between).day != ToCivil(*table[1].startTime).day);
    QVERIFY(between < *table[1].startTime);
    PeriodFrame* p = f.window().PeriodControlsFrame();
    for (QLineEdit* box : {p->fromBox, p->toBox}) {
      box->selectAll();
      QTest::keyClicks(box, QString::fromStdString(f.Formats().ShortDate(between)));
    }
    QTest::mouseClick(p->periodOption, Qt::LeftButton);
    QCOMPARE(f.gridRows(), 0);
    GridView* grid = f.window().LogGrid();
    // Nothing there to select: the sums stay those of the last selection.
    const QString sum = f.label("lblSumDur1");
    Perform(grid, QStringLiteral("k:Down K:End a"));
    QCOMPARE(CopyByKey(grid), QString());
    QCOMPARE(f.label("lblSumDur1"), sum);
  }

  void oneRowLog() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(1));
    QVERIFY(f.Start());
    QCOMPARE(f.gridRows(), 1);
    GridView* grid = f.window().LogGrid();
    Perform(grid, QStringLiteral("c0 k:Down K:Up k:End"));
    QCOMPARE(HighlightedRows(grid), std::make_pair(0, 0));
    QCOMPARE(f.label("lblSumDur1"), QStringLiteral("%1 min").arg(f.model().Table()[0].lengthSeconds / 60));
    QCOMPARE(CopyByKey(grid), RowsText(f, 0, 0));
  }
};

REGISTER_QT_TEST(GridGestureTest)
REGISTER_QT_TEST(EmptyGridGestureTest)

#include "GridGestureTest.moc"
