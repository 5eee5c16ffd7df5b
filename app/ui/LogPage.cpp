#include "app/ui/LogPage.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QStyle>
#include <algorithm>

#include "app/core/ExcludeConnection.h"
#include "app/ui/GridModel.h"
#include "views/Statistics.h"
#include "widgets/FittedFont.h"
#include "widgets/Twips.h"

namespace {

// What the item delegate leaves of a cell for its text: the column less its grid
// line and the style's text margin on either side.
int CellTextRoom(const QTableView& view, int column) {
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return view.columnWidth(column) - (view.showGrid() ? 1 : 0) - 2 * margin;
}

// The widest starting times: in each month, a two-digit day and a two-digit hour
// of the morning and of the afternoon.
QStringList WidestDateTimes(const RegionalFormats& formats) {
  QStringList texts;
  for (int month = 1; month <= 12; ++month)
    for (int hour : {10, 22})
      texts << QString::fromStdString(DateAndTime(MakeDateTime(1998, month, 28, hour, 58, 58), formats));
  return texts;
}

}  // namespace

LogPage::LogPage(Grid& grid, QWidget* parent)
    : QWidget(parent), logGrid_(new GridView(grid, this, GridView::Selects::Rows)) {
  logGrid_->setObjectName(QStringLiteral("grdTime"));
  logGrid_->setGeometry(TwipsRect(60, 60, 7635, 4335));

  auto* line = new QFrame(this);
  line->setGeometry(Px(60), Px(4500), Px(7635), 2);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  // Each box stands under the column whose values it sums.
  const int top = Px(4500) + 8, height = 19;
  const int x0 = Px(60) + 1;
  const auto under = [&](int fromTwips, int widthTwips) {
    return QRect(x0 + Px(fromTwips), top, Px(widthTwips), height);
  };
  MakeCaption(this, QStringLiteral("Selection Sum:"), QRect(x0 + 4, top, Px(2000) - 8, height), true)
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  durationSum_ = new ValueLabel(this, "lblSumDur1", under(2000, 1000), true, true);
  transmittedSum_ = new ValueLabel(this, "lblSumTrns", under(3000, 1200), true, true);
  receivedSum_ = new ValueLabel(this, "lblSumRec", under(4200, 1200), true, true);
  commCostsSum_ = new ValueLabel(this, "lblSumComCosts", under(5400, 1000), true, true);
  servCostsSum_ = new ValueLabel(this, "lblSumServCosts", under(6400, 1000), true, true);
}

void LogPage::Show(const SumLabels& sums) {
  durationSum_->Show(QString::fromStdString(sums.duration));
  transmittedSum_->Show(QString::fromStdString(sums.transmitted));
  receivedSum_->Show(QString::fromStdString(sums.received));
  commCostsSum_->Show(QString::fromStdString(sums.commCosts));
  servCostsSum_->Show(QString::fromStdString(sums.servCosts));
}

void LogPage::FitGridFont(const RegionalFormats& formats) {
  const QStringList widest = WidestDateTimes(formats);
  const int room = CellTextRoom(*logGrid_, 0);
  logGrid_->setFont(FittedFont(logGrid_->font(), [&](const QFont& font) {
    const QFontMetricsF metrics(font);  // the item view elides at a fraction of a pixel too wide
    return std::all_of(widest.begin(), widest.end(),
                       [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
  }));
}

void LogPage::AttachExclusion(QMenu* menu, MainWindowPresenter& model) {
  static_cast<GridModel*>(logGrid_->model())->markedRowTip = QString::fromLatin1(kExcludedRowTip);
  QAction* action = menu->addAction(QString::fromLatin1(kExcludeConnectionText));
  action->setObjectName(QStringLiteral("mnuExclude"));
  // The grid row (1 = the first under the header) of the current cell, where the
  // right click or the keys left it.
  const auto row = [this] {
    const QModelIndex current = logGrid_->currentIndex();
    return current.isValid() ? static_cast<std::size_t>(current.row()) + 1 : std::size_t{0};
  };
  connect(menu, &QMenu::aboutToShow, action, [action, row, &model] {
    const auto excluded = model.InFront(model.Log()) ? model.Log().RowExcluded(row()) : std::nullopt;
    action->setText(QString::fromLatin1(excluded.value_or(false) ? kIncludeConnectionText : kExcludeConnectionText));
    action->setEnabled(excluded.has_value());
  });
  connect(action, &QAction::triggered, this, [row, &model] {
    // Asked again: the log may have changed while the menu was open.
    const std::size_t r = row();
    if (const auto excluded = model.Log().RowExcluded(r)) model.ExcludeConnection(r, !*excluded);
  });
  logGrid_->onMenuKey = [menu](QPoint at) { menu->popup(at); };
}
