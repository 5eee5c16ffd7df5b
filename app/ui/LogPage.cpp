/*
 * Lays out the connection log over a row of selection sums and keeps each sum under its column.
 * The labels have no layout of their own: PlaceSums sets their geometry from the grid's header
 * whenever a column, the header or the row changes size. Show only fills in texts, FitGridFont
 * picks a font in which the starting times stay whole, and AttachExclusion ties a menu entry to
 * the current row of the log.
 */
#include "app/ui/LogPage.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <iterator>

#include "app/core/ExcludeConnection.h"
#include "app/ui/GridModel.h"
#include "platform/Translation.h"
#include "views/Statistics.h"
#include "widgets/FittedFont.h"
#include "widgets/Twips.h"

namespace {

// What the item delegate leaves of a cell for its text at the window's least size:
// the column less its grid line and the style's text margin on either side.
int CellTextRoom(const GridView& view, int column) {
  // With a style margin of 2 and grid lines shown, a column designed 120 pixels wide leaves 120 -
  // 1 - 2 * 3 = 113. The designed width counts, not the widened one, so the result does not depend
  // on the window's present size.
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return view.DesignedWidth(column) - (view.showGrid() ? 1 : 0) - 2 * margin;
}

// The widest starting times: in each month, a two-digit day and a two-digit hour
// of the morning and of the afternoon.
QStringList WidestDateTimes(const RegionalFormats& formats) {
  // Twelve months at two hours each make 24 texts. Every month is tried because month names differ
  // in width, and both hours because a twelve-hour clock may write morning and afternoon
  // differently.
  QStringList texts;
  for (int month = 1; month <= 12; ++month)
    for (int hour : {10, 22})
      texts << QString::fromStdString(DateAndTime(MakeDateTime(1998, month, 28, hour, 58, 58), formats));
  return texts;
}

}  // namespace

LogPage::LogPage(Grid& grid, QWidget* parent)
    : QWidget(parent), logGrid_(new GridView(grid, this, GridView::Selects::Rows)), sumsRow_(new QWidget(this)) {
  logGrid_->setObjectName(QStringLiteral("grdTime"));
  logGrid_->setAccessibleName(tr("Connection log"));
  logGrid_->setAccessibleDescription(
      tr("The connections of the period shown, one a row: starting time, length, bytes transmitted and received, "
         "and costs. The arrow keys move between them, Shift with an arrow selects several, and the sums "
         "below the table add up the selection."));
  // The cast holds because GridView's constructor installs a GridModel as its model.
  static_cast<GridModel*>(logGrid_->model())->openRowTip =
      tr("Still up: the length grows by the clock, the bytes at the recorder's checkpoints. Not stored yet.");

  auto* line = new QFrame(this);
  line->setFixedHeight(2);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  sumsRow_->setFixedHeight(19);
  // The caption and the sums start with empty rectangles; PlaceSums gives them their places.
  sumCaption_ = MakeCaption(sumsRow_, tr("Selection Sum:"), QRect(), true);
  sumCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  durationSum_ = new ValueLabel(sumsRow_, "lblSumDur1", QRect(), true, true);
  transmittedSum_ = new ValueLabel(sumsRow_, "lblSumTrns", QRect(), true, true);
  receivedSum_ = new ValueLabel(sumsRow_, "lblSumRec", QRect(), true, true);
  commCostsSum_ = new ValueLabel(sumsRow_, "lblSumComCosts", QRect(), true, true);
  servCostsSum_ = new ValueLabel(sumsRow_, "lblSumServCosts", QRect(), true, true);
  durationSum_->SetMeaning(tr("Selection sum of the session length"));
  transmittedSum_->SetMeaning(tr("Selection sum of the bytes transmitted"));
  receivedSum_->SetMeaning(tr("Selection sum of the bytes received"));
  commCostsSum_->SetMeaning(tr("Selection sum of the telephone costs"));
  sumsRow_->setAccessibleName(tr("Selection sums"));
  servCostsSum_->SetMeaning(tr("Selection sum of the service costs"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(Px(60), Px(60), Px(60), 0);
  layout->setSpacing(0);
  layout->addWidget(logGrid_, 1);
  layout->addSpacing(Px(4500) - Px(4395));
  layout->addWidget(line);
  layout->addSpacing(6);
  layout->addWidget(sumsRow_);
  // The filter catches changes of the row itself, the two header signals those of the columns.
  // Without any one of them the sums could stay behind their columns.
  sumsRow_->installEventFilter(this);
  connect(logGrid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceSums(); });
  connect(logGrid_->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { PlaceSums(); });
}

// The filter only watches: the event still goes on to the row.
bool LogPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sumsRow_ && event->type() == QEvent::Resize) PlaceSums();
  return QWidget::eventFilter(watched, event);
}

void LogPage::PlaceSums() {
  // The caption under the first column, each sum under the column it sums.
  const QHeaderView* header = logGrid_->horizontalHeader();
  // Header positions count from inside the grid's frame, label positions from the left of
  // sumsRow_. With both widgets at x = 4 and a frame of 1, x0 is 1, and a column at 100 puts its
  // sum at 101. This relies on the grid's vertical header being hidden, as it would otherwise
  // shift the columns.
  const int x0 = logGrid_->x() - sumsRow_->x() + logGrid_->frameWidth();
  const auto under = [&](int column) {
    return QRect(x0 + header->sectionViewportPosition(column), 0, header->sectionSize(column), sumsRow_->height());
  };
  sumCaption_->setGeometry(under(0).adjusted(4, 0, -4, 0));
  // The order must be that of the grid's columns from 1 on, since the loop pairs them by position
  // alone. With fewer columns it stops early: four columns place the first three sums and leave
  // the others where they were.
  ValueLabel* const sums[] = {durationSum_, transmittedSum_, receivedSum_, commCostsSum_, servCostsSum_};
  for (int n = 0; n < static_cast<int>(std::size(sums)) && n + 1 < header->count(); ++n)
    sums[n]->setGeometry(under(n + 1));
}

void LogPage::Show(const SumLabels& sums) {
  durationSum_->Show(QString::fromStdString(sums.duration));
  transmittedSum_->Show(QString::fromStdString(sums.transmitted));
  receivedSum_->Show(QString::fromStdString(sums.received));
  commCostsSum_->Show(QString::fromStdString(sums.commCosts));
  servCostsSum_->Show(QString::fromStdString(sums.servCosts));
}

// Column 0 needs its width in the grid first: without one the room is below zero and no font can
// pass. A font passes only when all the sample times fit.
void LogPage::FitGridFont(const RegionalFormats& formats) {
  const QStringList widest = WidestDateTimes(formats);
  const int room = CellTextRoom(*logGrid_, 0);
  logGrid_->setFont(FittedFont(logGrid_->font(), [&](const QFont& font) {
    const QFontMetricsF metrics(font);  // the item view elides at a fraction of a pixel too wide
    return std::all_of(widest.begin(), widest.end(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
  }));
}

// The menu, the model and this page are captured without ownership, so each must outlive the
// connections and the key handler that use it. Until this runs, marked rows have no tooltip.
void LogPage::AttachExclusion(QMenu* menu, MainWindowPresenter& model) {
  // The core's texts, in the core's catalogue.
  const auto text = [](const char* english) { return QString::fromStdString(Tr("Exclusion", english)); };
  static_cast<GridModel*>(logGrid_->model())->markedRowTip = text(kExcludedRowTip);
  QAction* action = menu->addAction(text(kExcludeConnectionText));
  action->setObjectName(QStringLiteral("mnuExclude"));
  // The grid row (1 = the first under the header) of the current cell, where the
  // right click or the keys left it.
  const auto row = [this] {
    // Model row 0 is grid row 1, as grid row 0 is the header; 0 therefore stands for no current
    // cell.
    const QModelIndex current = logGrid_->currentIndex();
    return current.isValid() ? static_cast<std::size_t>(current.row()) + 1 : std::size_t{0};
  };
  connect(menu, &QMenu::aboutToShow, action, [action, row, text, &model] {
    // No value means there is nothing to exclude: the log is not in front, or it gives no answer
    // for the row. The entry then shows the exclude text, disabled.
    const auto excluded = model.InFront(model.Log()) ? model.Log().RowExcluded(row()) : std::nullopt;
    action->setText(text(excluded.value_or(false) ? kIncludeConnectionText : kExcludeConnectionText));
    action->setEnabled(excluded.has_value());
  });
  connect(action, &QAction::triggered, this, [row, &model] {
    // Asked again: the log may have changed while the menu was open.
    const std::size_t r = row();
    // The row is read once, so the state asked for and the change concern the same row. The new
    // state is the opposite of the present one: an excluded row is counted again.
    if (const auto excluded = model.Log().RowExcluded(r)) model.ExcludeConnection(r, !*excluded);
  });
  // popup returns at once, so the grid finishes handling the key while the menu is open.
  logGrid_->onMenuKey = [menu](QPoint at) { menu->popup(at); };
}
