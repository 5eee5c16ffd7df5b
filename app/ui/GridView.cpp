#include "app/ui/GridView.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "app/ui/GridModel.h"
#include "app/ui/MouseButtonOf.h"
#include "widgets/Twips.h"

namespace {
constexpr int kRowPixels = 16;  // the grid's default row height, 240 twips

// Draws the rows the grid marks (a connection taken out of every sum) greyed and
// struck through, so that they stay in view without passing for counted ones.
class MarkedRowDelegate final : public QStyledItemDelegate {
 public:
  MarkedRowDelegate(const Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!grid_.RowMarked(static_cast<std::size_t>(index.row()) + 1)) return;
    option->font.setStrikeOut(true);
    const QColor grey = option->palette.color(QPalette::Disabled, QPalette::Text);
    option->palette.setColor(QPalette::Text, grey);
    option->palette.setColor(QPalette::HighlightedText,
                             option->palette.color(QPalette::Disabled, QPalette::HighlightedText));
  }

 private:
  const Grid& grid_;
};
}  // namespace

GridView::GridView(Grid& grid, QWidget* parent, Selects selects)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)), selects_(selects) {
  setModel(model_);
  setItemDelegate(new MarkedRowDelegate(grid_, this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(selects == Selects::Rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the next control; the arrow keys move between the cells.
  setTabKeyNavigation(false);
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

  connect(model_, &QAbstractItemModel::modelReset, this, [this] {
    ApplyLayout();
    ShowGridSelection();
  });
  model_->onProgramSelection = [this] { ShowGridSelection(); };
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (applying_) return;
    // Qt may change the selection several times while handling one key or mouse
    // event; the user's selection is what it leaves at the end.
    if (inputDepth_ > 0) changedByInput_ = true;
    else TakeViewSelection(false);
  });
  ApplyLayout();
}

int GridView::DesignedWidth(int column) const {
  const int twips = column >= 0 && static_cast<std::size_t>(column) < grid_.Cols()
                        ? grid_.ColWidth(static_cast<std::size_t>(column))
                        : 0;
  return twips > 0 ? Px(twips) : 0;
}

void GridView::ApplyLayout() {
  std::vector<int> designed(grid_.Cols(), 0);
  for (std::size_t c = 0; c < grid_.Cols(); ++c) designed[c] = DesignedWidth(static_cast<int>(c));
  const int header = grid_.RowHeight(0);
  horizontalHeader()->setFixedHeight(header > 0 ? Px(header) : kRowPixels);
  if (selects_ == Selects::Cells) {
    FitColumns(designed);
    return;
  }
  const std::vector<int> widths = Widened(designed, ColumnRoom());
  for (std::size_t c = 0; c < widths.size(); ++c)
    if (widths[c] > 0) setColumnWidth(static_cast<int>(c), widths[c]);
}

int GridView::ColumnRoom() const {
  // The view less its frame and a vertical scroll bar, which may come with the next rows.
  return width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
}

std::vector<int> Widened(std::vector<int> widths, int room) {
  long long total = 0;
  for (int w : widths) total += w;
  if (total <= 0 || total >= room) return widths;
  // Each column takes its share of the room beyond them; the last, what rounding left.
  const long long extra = room - total;
  long long given = 0;
  std::size_t last = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    if (widths[c] <= 0) continue;
    const long long more = extra * widths[c] / total;
    widths[c] += static_cast<int>(more);
    given += more;
    last = c;
  }
  widths[last] += static_cast<int>(extra - given);
  return widths;
}

namespace {
// The widest line of a header: the whole text, or with wrapping its widest word.
int HeaderTextWidth(const QFontMetrics& metrics, const QString& text, bool wrapped) {
  if (!wrapped) return metrics.horizontalAdvance(text);
  int widest = 0;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}
}  // namespace

void GridView::FitColumns(const std::vector<int>& designed) {
  const int cols = static_cast<int>(designed.size());
  const int room = ColumnRoom();
  const int headerMargins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
  const QFontMetrics headerMetrics = horizontalHeader()->fontMetrics();
  std::vector<int> cells(designed.size()), need(designed.size()), width(designed.size());
  for (int c = 0; c < cols; ++c) cells[c] = sizeHintForColumn(c);
  const auto measure = [&](bool wrapped) {
    int sum = 0;
    for (int c = 0; c < cols; ++c) {
      const QString title = model()->headerData(c, Qt::Horizontal).toString();
      need[c] = std::max(cells[c], HeaderTextWidth(headerMetrics, title, wrapped) + headerMargins);
      sum += std::max(designed[c], need[c]);
    }
    return sum;
  };
  // Headers go onto two lines only when on one they leave too little room.
  const bool wrapped = measure(false) > room;
  if (wrapped) measure(true);
  const int designedHeader = horizontalHeader()->height();
  const int twoLines = 2 * headerMetrics.lineSpacing() + headerMargins;
  horizontalHeader()->setFixedHeight(wrapped ? std::max(designedHeader, twoLines) : designedHeader);
  int total = 0, needed = 0;
  for (int c = 0; c < cols; ++c) {
    width[c] = std::max(designed[c], need[c]);
    total += width[c];
    needed += need[c];
  }
  // Too wide: the columns give up what they hold beyond their texts, each in
  // proportion to it, so the texts stay whole.
  if (total > room && total > needed) {
    const long long over = std::min(total - room, total - needed);
    const long long slack = total - needed;
    long long taken = 0;
    for (int c = 0; c < cols; ++c) {
      const long long give = (width[c] - need[c]) * over / slack;
      width[c] -= static_cast<int>(give);
      taken += give;
    }
    for (int c = 0; c < cols && taken < over; ++c) {  // what rounding left
      const long long more = std::min<long long>(width[c] - need[c], over - taken);
      width[c] -= static_cast<int>(more);
      taken += more;
    }
    total -= static_cast<int>(taken);
  }
  const bool fits = total <= room;
  horizontalHeader()->setStretchLastSection(fits);
  setHorizontalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  if (fits) width = Widened(width, room);
  for (int c = 0; c < cols; ++c) setColumnWidth(c, width[c]);
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  ApplyLayout();
}

void GridView::ShowGridSelection() {
  const int rows = model_->rowCount(), cols = model_->columnCount();
  if (rows == 0 || cols == 0) return;
  const int top = std::clamp(static_cast<int>(grid_.SelStartRow()) - 1, 0, rows - 1);
  const int bottom = std::clamp(static_cast<int>(grid_.SelEndRow()) - 1, 0, rows - 1);
  const int left = std::clamp(static_cast<int>(grid_.SelStartCol()), 0, cols - 1);
  const int right = std::clamp(static_cast<int>(grid_.SelEndCol()), 0, cols - 1);
  applying_ = true;
  // The current cell stays where the user's keys left it when it lies in the
  // selection, so that Shift with an arrow goes on from there.
  const QModelIndex current = currentIndex();
  if (!current.isValid() || current.row() < top || current.row() > bottom || current.column() < left ||
      current.column() > right)
    selectionModel()->setCurrentIndex(model_->index(top, left), QItemSelectionModel::NoUpdate);
  selectionModel()->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
                           QItemSelectionModel::ClearAndSelect);
  applying_ = false;
}

void GridView::TakeViewSelection(bool byUser) {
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
  if (byUser && onUserSelection) onUserSelection();
}

template <class Handle>
void GridView::UserInput(Handle handle) {
  ++inputDepth_;
  handle();
  --inputDepth_;
  if (inputDepth_ == 0 && changedByInput_) {
    changedByInput_ = false;
    TakeViewSelection(true);
  }
}

bool GridView::event(QEvent* event) {
  // The Copy key belongs to the program's Copy command, not to the table's own
  // copy of the current cell.
  if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    event->accept();
    return true;
  }
  return QTableView::event(event);
}

bool GridView::MenuKey() {
  if (!onMenuKey) return false;
  const QModelIndex current = currentIndex();
  const QRect cell = current.isValid() ? visualRect(current) : QRect();
  // Where the current row is in view, at its start; else at the grid's top left.
  const QPoint at = viewport()->rect().intersects(cell) ? cell.bottomLeft() : QPoint(0, 0);
  onMenuKey(viewport()->mapToGlobal(at));
  return true;
}

void GridView::contextMenuEvent(QContextMenuEvent* event) {
  // A right click has brought up its menu already, at the mouse.
  if (event->reason() == QContextMenuEvent::Keyboard && MenuKey()) {
    event->accept();
    return;
  }
  QTableView::contextMenuEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const bool menuKey =
      event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (menuKey && MenuKey()) {
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    if (onCopy) onCopy();
    event->accept();
    return;
  }
  if (onKey) onKey();
  UserInput([&] { QTableView::keyPressEvent(event); });
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
  if (onKey) onKey();
  QTableView::keyReleaseEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const MouseButton button = MouseButtonOf(event->button());
  // A right click makes the row under the mouse current before its menu comes up,
  // so that the menu speaks of that row.
  if (button == MouseButton::Right) UserInput([&] { QTableView::mousePressEvent(event); });
  if (onMouseDown) onMouseDown(button);
  if (button != MouseButton::Right) UserInput([&] { QTableView::mousePressEvent(event); });
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
  UserInput([&] { QTableView::mouseMoveEvent(event); });
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  UserInput([&] { QTableView::mouseReleaseEvent(event); });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  UserInput([&] { QTableView::mouseDoubleClickEvent(event); });
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // Rows are what the log grid selects: Home and End go to its first and last row.
  if (selects_ == Selects::Rows && (action == MoveHome || action == MoveEnd)) modifiers |= Qt::ControlModifier;
  return QTableView::moveCursor(action, modifiers);
}
