#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include "WindowFixture.h"
#include "platform/Translation.h"
#include "tests/support/QtTestRegistry.h"
#include "tests/views/ViewsFixture.h"
#include "views/LogGrid.h"
#include "views/PeriodForecast.h"
#include "views/Statistics.h"

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// The widest a date-time gets: December, two-digit day and hour, afternoon (or
// morning, where "AM" is the wider).
std::optional<DateTime> WidestDateTime(int hour = 22) { return MakeDateTime(1998, 12, 28, hour, 47, 38); }

// The width the item delegate asks for to show a cell whole.
int NeededWidth(const QTableView& view, const QModelIndex& index) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.font = view.font();
  option.fontMetrics = QFontMetrics(view.font());
  return view.itemDelegate()->sizeHint(option, index).width();
}

// Whether a line edit shows all of text without scrolling: the place at its
// right inner edge is past the last character.
bool ShowsWhole(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
  const QRect inside = box->contentsRect();
  return box->cursorPositionAt(QPoint(inside.right() - 2, inside.center().y())) == text.size();
}

void AddLocales() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
}

}  // namespace

// Every text of the main window shows whole, in the font the program uses.
class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void longestDateTimeFitsTheStartingTimeColumn_data() { AddLocales(); }
  void longestDateTimeFitsTheStartingTimeColumn() {
    QFETCH(QLocale, locale);
    // Made before the window, whose grid shows its rows until the window is gone.
    SessionTable table = {Session(1998, 12, 28, 22, 47, 38, 4000), Session(1998, 12, 28, 10, 47, 38, 4000)};
    for (SessionRecord& r : table) r.transmitted = r.received = 2147483647;
    WindowFixture f;
    QVERIFY(f.Start(locale));
    FillLogGrid(f.model().Log().logGrid, table, 0, 1, f.formats());
    GridView* grid = f.window().LogGrid();
    QCOMPARE(f.cell(0, 0), Qs(DateAndTime(WidestDateTime(22), f.formats())));
    QCOMPARE(f.cell(1, 0), Qs(DateAndTime(WidestDateTime(10), f.formats())));
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < grid->model()->columnCount(); ++c) {
        const QModelIndex cell = grid->model()->index(r, c);
        QVERIFY2(NeededWidth(*grid, cell) <= grid->visualRect(cell).width(),
                 qPrintable(QStringLiteral("%1: %2 > %3")
                                .arg(f.cell(r, c))
                                .arg(NeededWidth(*grid, cell))
                                .arg(grid->visualRect(cell).width())));
      }
    }

    // The two-line headers, each in its section.
    QHeaderView* header = grid->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
      const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
      const QRect needed = QFontMetrics(header->font())
                               .boundingRect(QRect(0, 0, header->sectionSize(c) - 2 * margin, 1000),
                                             Qt::AlignCenter | Qt::TextWordWrap, caption);
      QVERIFY2(needed.width() <= header->sectionSize(c) - 2 * margin && needed.height() <= header->height(),
               qPrintable(caption));
    }
  }

  void valueLabelsHoldTheirWidestValues_data() { AddLocales(); }
  void valueLabelsHoldTheirWidestValues() {
    QFETCH(QLocale, locale);
    WindowFixture f;
    QVERIFY(f.Start(locale));
    StatisticsRecord widest;
    widest.periodStart = widest.periodEnd = MakeDateTime(1998, 12, 28, 0, 0, 0);
    widest.longestStart = widest.longestEnd = widest.shortestStart = widest.shortestEnd = WidestDateTime();
    widest.longestMinutes = widest.shortestMinutes = 99999;
    widest.averageMinutes = 99999.9;
    widest.sessions = widest.crcErrors = widest.timeoutErrors = widest.alignmentErrors = widest.overrunErrors =
        widest.framingErrors = widest.bufferOverrunErrors = widest.incompletePackets = 9999999;
    f.window().ShowStatistics(ShowStatistics(widest, f.formats()));

    // Years of a busy line: millions of Mb, minutes and money.
    SessionTable table;
    for (int i = 0; i < 2000; ++i) {
      table.push_back(Session(1998, 12, 28, 22, 47, 38, 86400, Money{5'000'000}, Money{5'000'000}));
      table.back().transmitted = table.back().received = 2'000'000'000;
    }
    const std::optional<SessionSums> sums = SumSessions(table, 0, 1999, f.formats());
    QVERIFY(sums);
    QCOMPARE(Qs(sums->transmitted).remove(QRegularExpression(QStringLiteral("[,.]"))),
             QString::fromStdString(Fill(Tr("Units", "%1 Mb"), {"40000000"})));
    f.window().ShowSums({sums->duration, sums->transmitted, sums->received, sums->commCosts, sums->servCosts});
    // The same busy line in a billing period of 31 days, on its first day.
    PeriodForecast period;
    period.period = BillingPeriodOf(*MakeDateTime(1998, 12, 28, 0, 0, 0), 28);
    period.daysInPeriod = 31;
    period.daysElapsed = 1;
    period.daysLeft = 30;
    period.usageSeconds = 2000LL * 86400;
    period.transmitted = period.received = 4'000'000'000'000;
    period.sessionCosts = Money{20'000'000'000};
    // Limits ten times as large, so that what is left per day runs into the millions too.
    period.billing.budget = Money{200'000'000'000};
    period.billing.dataAllowanceBytes = 80'000'000'000'000;
    period.billing.timeAllowanceMinutes = 20000LL * 1440;
    f.window().ShowForecast(ShowForecast(period, f.formats()));

    int checked = 0;
    QStringList cut;
    for (QLabel* label : f.window().findChildren<QLabel*>()) {
      if (label->frameShape() != QFrame::Box) continue;
      ++checked;
      QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
      if (label->sizeHint().width() > label->width())
        cut << QStringLiteral("%1 \"%2\" %3 > %4")
                   .arg(label->objectName(), label->text())
                   .arg(label->sizeHint().width())
                   .arg(label->width());
    }
    QCOMPARE(checked, 17 + 5 + 11);  // the statistics, the selection sums and the billing period
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
  }

  void everyCaptionFitsItsPlace_data() { AddLocales(); }
  void everyCaptionFitsItsPlace() {
    QFETCH(QLocale, locale);
    WindowFixture f;
    QVERIFY(f.Start(locale));
    for (QWidget* w : f.window().findChildren<QWidget*>()) {
      if (qobject_cast<QTabBar*>(w->parentWidget())) continue;  // its arrows, for tabs that do not fit
      int needed = 0;
      if (auto* label = qobject_cast<QLabel*>(w)) needed = label->sizeHint().width();
      else if (auto* button = qobject_cast<QAbstractButton*>(w)) needed = button->sizeHint().width();
      else if (auto* frame = qobject_cast<QGroupBox*>(w)) needed = frame->minimumSizeHint().width();
      QVERIFY2(needed <= w->width(), qPrintable(w->objectName()));
    }
    // Every tab whole, with no arrows to scroll the others into view.
    const QTabBar* tabs = f.window().Pages()->tabBar();
    QVERIFY2(tabs->sizeHint().width() <= tabs->width(), qPrintable(QString::number(tabs->sizeHint().width())));
    // The period boxes hold the widest day in their bold font.
    const QString day = Qs(f.formats().ShortDate(*WidestDateTime()));
    PeriodFrame* period = f.window().PeriodControlsFrame();
    QVERIFY2(ShowsWhole(period->fromBox, day), qPrintable(day));
    QVERIFY2(ShowsWhole(period->toBox, day), qPrintable(day));
  }
};

REGISTER_QT_TEST(TextFitTest)
#include "TextFitTest.moc"
