// The monthly summary and its graph at the window's size: every column's header
// and values whole inside the grid, and no graph label touching the next, checked
// on what is drawn (also under QT_SCALE_FACTOR=2).
#include <QHeaderView>
#include <QScrollBar>

#include "WindowFixture.h"
#include "platform/Translation.h"
#include "tests/support/QtTestRegistry.h"

namespace {

void ShowSummary(WindowFixture& f) { f.ClickTab(2); }

// One connection on the 3rd of each month from the given one on.
void AddMonths(WindowFixture& f, int year, int month, int count) {
  for (int i = 0; i < count; ++i) {
    const int m = month - 1 + i;
    f.AddSession(*MakeDateTime(year + m / 12, m % 12 + 1, 20, 10, 0, 0), 3600 + i * 600, 123456789, 987654321);
  }
}

bool Ink(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() < 128; }

// The x axis: the longest dark row in the lower half, with its ends.
struct Axis {
  int y = -1, left = 0, right = 0;
};
Axis FindAxis(const QImage& image) {
  Axis best;
  for (int y = image.height() / 2; y < image.height(); ++y) {
    int run = 0, start = 0;
    for (int x = 0; x <= image.width(); ++x) {
      if (x < image.width() && Ink(image, x, y)) {
        if (run++ == 0) start = x;
        continue;
      }
      if (run > best.right - best.left) best = Axis{y, start, start + run};
      run = 0;
    }
  }
  return best;
}

bool ColumnHasInk(const QImage& image, int x, int top) {
  for (int y = top; y < image.height(); ++y)
    if (Ink(image, x, y)) return true;
  return false;
}

}  // namespace

class SummaryFitTest : public QObject {
  Q_OBJECT

 public:
  // Every column lies inside the viewport and is wider than its header and each value.
  static void CheckColumnsFit(GridView* grid) {
    QHeaderView* header = grid->horizontalHeader();
    const int cols = grid->model()->columnCount();
    for (int c = 0; c < cols; ++c) {
      const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
      const int left = header->sectionViewportPosition(c), size = header->sectionSize(c);
      QVERIFY2(
          left >= 0 && left + size <= grid->viewport()->width(),
          qPrintable(
              QStringLiteral("%1 at %2 + %3 beyond %4").arg(title).arg(left).arg(size).arg(grid->viewport()->width())));
      // A header two lines high may wrap its words; each line must fit.
      const bool wrapped = header->height() >= 2 * header->fontMetrics().lineSpacing();
      for (const QString& line : wrapped ? title.split(QLatin1Char(' ')) : QStringList{title})
        QVERIFY2(header->fontMetrics().horizontalAdvance(line) + 4 <= size, qPrintable(title));
      for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QString text = grid->model()->index(r, c).data().toString();
        QVERIFY2(grid->fontMetrics().horizontalAdvance(text) + 4 <= size,
                 qPrintable(QStringLiteral("%1 in %2: %3 px").arg(text, title).arg(size)));
      }
    }
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
  }

  // The labels under the bars, found on the drawn image as runs of ink apart by
  // more than a space: each must begin where a slot does and be no wider than one
  // label can be, so two labels that touch (a run over two slots) fail.
  static void CheckLabelsApart(QtSurface* graph, int slotCount) {
    const QImage image = graph->grab().toImage();
    const int scale = qRound(image.devicePixelRatio());
    const Axis axis = FindAxis(image);
    QVERIFY(axis.y > 0);
    const int top = axis.y + 3 * scale;
    const double w = static_cast<double>(axis.right - axis.left) / slotCount;
    QFont font = graph->font();
    font.setPointSizeF(9);
    const QFontMetrics metrics(font);
    const int widest = metrics.horizontalAdvance(QStringLiteral("September")) * scale;
    // A space and the sides of the letters around it stay inside one label.
    const int apart = (metrics.horizontalAdvance(QLatin1Char(' ')) + 4) * scale;
    std::vector<std::pair<int, int>> runs;  // first and last column of ink
    int blank = apart;
    for (int x = 0; x < image.width(); ++x) {
      if (!ColumnHasInk(image, x, top)) {
        ++blank;
        continue;
      }
      if (blank >= apart) runs.emplace_back(x, x);
      runs.back().second = x;
      blank = 0;
    }
    QVERIFY2(runs.size() >= 4, qPrintable(QString::number(runs.size())));
    int lastSlot = -1;
    for (const auto& [first, last] : runs) {
      int slot = -1;
      for (int i = 0; i < slotCount; ++i)
        // The first ink of a label lies a letter's side bearing and a rounding to the right of its slot.
        if (std::abs(first - qRound(axis.left + w * (i + 1) - 0.8 * w)) <= 3 * scale) slot = i;
      QVERIFY2(slot > lastSlot, qPrintable(QStringLiteral("a label at %1 begins at no slot of its own").arg(first)));
      QVERIFY2(last - first <= widest,
               qPrintable(QStringLiteral("labels run together from %1 to %2").arg(first).arg(last)));
      lastSlot = slot;
    }
  }

 private slots:
  void billingPeriodsOfTwoYearsShowEveryColumnWhole() {
    WindowFixture f;
    WriteFile(f.SettingsFile(), "[Billing]\niPeriodStartDay=15\n");
    AddMonths(f, 1998, 11, 14);
    QVERIFY(f.Start());
    ShowSummary(f);
    GridView* grid = f.window().SummaryGrid();
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("15 Nov 1998 - 14 Dec 1998"));
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString::fromStdString(Tr("Summary", "Period")));
    CheckColumnsFit(grid);
  }

  void monthsOfTwoYearsShowEveryColumnWhole() {
    WindowFixture f;
    AddMonths(f, 1998, 11, 14);
    QVERIFY(f.Start());
    ShowSummary(f);
    QCOMPARE(f.window().SummaryGrid()->model()->headerData(0, Qt::Horizontal).toString(),
             QString::fromStdString(Tr("Summary", "Month")));
    CheckColumnsFit(f.window().SummaryGrid());
  }

  void graphLabelsOfTwoYearsDoNotTouch() {
    WindowFixture f;
    AddMonths(f, 1998, 6, 12);  // June 1998 to May 1999, and the empty June after
    QVERIFY(f.Start());
    ShowSummary(f);
    CheckLabelsApart(f.window().GraphPicture(), 13);
  }

  void graphLabelsOfSixMonthsDoNotTouch() {
    WindowFixture f;
    AddMonths(f, 1998, 7, 6);  // July to December, and the empty January after
    QVERIFY(f.Start());
    ShowSummary(f);
    CheckLabelsApart(f.window().GraphPicture(), 7);
  }
};

REGISTER_QT_TEST(SummaryFitTest)
#include "SummaryFitTest.moc"
