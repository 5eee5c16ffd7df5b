#include "app/ui/GridView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "app/ui/GridModel.h"

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kRowPixels = 16;  // the grid's default row height, 240 twips
}  // namespace

GridView::GridView(Grid& grid, QWidget* parent) : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(kRowPixels);
  verticalHeader()->setDefaultSectionSize(kRowPixels);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The last column gives way to the scroll bar rather than bring up a second one.
  horizontalHeader()->setStretchLastSection(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(8);
  horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  installEventFilter(this);
  viewport()->installEventFilter(this);

  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    ApplyLayout();
    ShowGridSelection();
  });
  model_->onProgramSelection = [this] { ShowGridSelection(); };
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TakeViewSelection(); });
  ApplyLayout();
}

void GridView::ApplyLayout() {
  for (std::size_t c = 0; c < grid_.Cols(); ++c) {
    const int twips = grid_.ColWidth(c);
    if (twips > 0) setColumnWidth(static_cast<int>(c), (twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
  }
  const int header = grid_.RowHeight(0);
  horizontalHeader()->setFixedHeight(header > 0 ? (header + kTwipsPerPixel / 2) / kTwipsPerPixel : kRowPixels);
}

void GridView::ShowGridSelection() {
  const int rows = model_->rowCount(), cols = model_->columnCount();
  if (rows == 0 || cols == 0) return;
  const int top = std::clamp(static_cast<int>(grid_.SelStartRow()) - 1, 0, rows - 1);
  const int bottom = std::clamp(static_cast<int>(grid_.SelEndRow()) - 1, 0, rows - 1);
  const int left = std::clamp(static_cast<int>(grid_.SelStartCol()), 0, cols - 1);
  const int right = std::clamp(static_cast<int>(grid_.SelEndCol()), 0, cols - 1);
  applying_ = true;
  const QModelIndex topLeft = model_->index(top, left);
  selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(topLeft, model_->index(bottom, right)), QItemSelectionModel::ClearAndSelect);
  applying_ = false;
}

void GridView::TakeViewSelection() {
  if (applying_) return;
  int top = -1, bottom = -1, left = -1, right = -1;
  for (const QItemSelectionRange& r : selectionModel()->selection()) {
    top = top < 0 ? r.top() : std::min(top, r.top());
    bottom = std::max(bottom, r.bottom());
    left = left < 0 ? r.left() : std::min(left, r.left());
    right = std::max(right, r.right());
  }
  if (top < 0) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    top = bottom = current.row();
    left = right = current.column();
  }
  grid_.SelectFromView(static_cast<std::size_t>(top) + 1, static_cast<std::size_t>(bottom) + 1,
                       static_cast<std::size_t>(left), static_cast<std::size_t>(right));
  if (onUserSelection) onUserSelection();
}

bool GridView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (watched == this && onKey) onKey();
      break;
    case QEvent::MouseButtonPress:
      if (watched == viewport() && onMouseDown) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        onMouseDown(mouse->button() == Qt::RightButton ? 2 : mouse->button() == Qt::MiddleButton ? 4 : 1);
      }
      break;
    default:
      break;
  }
  return QTableView::eventFilter(watched, event);
}
