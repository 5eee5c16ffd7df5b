/*
 * Lays a keyboard cursor over the rate table's picture and shows the same picture to screen
 * readers as a table of cells. Mouse and arrow keys meet in MoveCursor, which repaints the cell
 * left and the cell reached and raises a focus event for the latter; changes of zones go out
 * through onMouse and onKeySet. The accessible classes keep no rates or cursor of their own but
 * ask the widget each time. Days count from 1 and table rows from 0, and CellIndex gives the child
 * number both in the events and in the table, so the two must stay in step.
 */
#include "settings/ui/RatePicture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "costs/RateTable.h"

namespace {

// Children are numbered a day's row after the other, Sunday first, hour 0 first.
int CellIndex(int hour, int day) { return (day - 1) * RatePicture::kHours + hour; }

// Pads to two digits, so 5 gives "05:00"; the end of the last column gives "24:00".
QString HourText(int hour) { return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')); }

class RateCellAccessible;

// The picture as a table whose rows are the days and whose columns are the hours.
class RatePictureAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit RatePictureAccessible(RatePicture* picture) : QAccessibleWidget(picture, QAccessible::Table) {}
  // The cells were registered with QAccessible, which holds them by id, so they are deleted
  // through it; a plain delete would leave their ids registered.
  ~RatePictureAccessible() override {
    for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  }

  RatePicture* Picture() const { return static_cast<RatePicture*>(widget()); }

  // The cast picks the table base before the pointer turns into void*: with two base classes their
  // addresses differ, and Qt casts the result straight back to the table interface.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return RatePicture::kHours * RatePicture::kDays; }
  // Undoes CellIndex: child 30 is row 30 / 24 = 1 and column 30 % 24 = 6, which is Monday from
  // 06:00.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / RatePicture::kHours, index % RatePicture::kHours);
  }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  // The cell named here must be the one that TellCursorCell announces and that reports itself as
  // focused.
  QAccessibleInterface* focusChild() const override {
    if (!Picture()->hasFocus()) return nullptr;
    return cellAt(Picture()->CursorDay() - 1, Picture()->CursorHour());
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    return RatePicture::tr("%1 to %2").arg(HourText(column), HourText(column + 1));
  }
  // QLocale numbers the days from Monday = 1 to Sunday = 7, so only row 0, the Sunday, needs
  // mapping; rows 1 to 6 already fit.
  QString rowDescription(int row) const override { return QLocale().dayName(row == 0 ? 7 : row); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return RatePicture::kHours; }
  int rowCount() const override { return RatePicture::kDays; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Ids of the cells made so far, by CellIndex; mutable because the const cellAt fills it on
  // demand.
  mutable QHash<int, QAccessible::Id> cells_;
};

// One hour of one day; it lives as long as the table's interface.
class RateCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  RateCellAccessible(RatePicture* picture, int hour, int day) : picture_(picture), hour_(hour), day_(day) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
  }

  // The QPointer turns null when the widget is destroyed, so a cell that a screen reader still
  // holds reports itself invalid instead of reaching into a dead widget.
  bool isValid() const override { return !picture_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return picture_ ? picture_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(picture_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !picture_ || !picture_->cellName) return QString();
    return picture_->cellName(hour_, day_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Screen readers work in screen coordinates, while CellRect counts from the widget's corner.
  QRect rect() const override {
    if (!picture_) return QRect();
    const QRect cell = RatePicture::CellRect(hour_, day_);
    return QRect(picture_->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!picture_) return s;
    s.disabled = !picture_->isEnabled();
    s.invisible = !picture_->isVisible();
    s.focusable = picture_->isEnabled();
    s.focused = picture_->hasFocus() && picture_->CursorHour() == hour_ && picture_->CursorDay() == day_;
    return s;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return hour_; }
  int rowIndex() const override { return day_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  int Hour() const { return hour_; }
  int Day() const { return day_; }

 private:
  QPointer<RatePicture> picture_;
  int hour_, day_;
};

// Makes a cell at its first request and returns the same one afterwards. Registering gives
// QAccessible the ownership, and the id kept here lets the destructor delete it. Row 2, column 3
// is day 3 and index 2 * 24 + 3 = 51.
QAccessibleInterface* RatePictureAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= RatePicture::kDays || column < 0 || column >= RatePicture::kHours) return nullptr;
  const int index = CellIndex(column, row + 1);
  if (const auto found = cells_.constFind(index); found != cells_.constEnd())
    return QAccessible::accessibleInterface(*found);
  auto* cell = new RateCellAccessible(Picture(), column, row + 1);
  cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

// The dynamic_cast turns down interfaces of other kinds, and the parent check turns down cells of
// another picture, whose hour and day would give a plausible but wrong index.
int RatePictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const RateCellAccessible*>(child);
  return cell && cell->parent() == this ? CellIndex(cell->Hour(), cell->Day()) : -1;
}

// Neighbouring rectangles share a border pixel, so a point on it goes to the cell met first, the
// one to the left or above.
QAccessibleInterface* RatePictureAccessible::childAt(int x, int y) const {
  const QPoint at = Picture()->mapFromGlobal(QPoint(x, y));
  for (int day = 1; day <= RatePicture::kDays; ++day)
    for (int hour = 0; hour < RatePicture::kHours; ++hour)
      if (RatePicture::CellRect(hour, day).contains(at)) return cellAt(day - 1, hour);
  return nullptr;
}

// Returning nullptr for other classes lets Qt go on to its other factories.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("RatePicture")) return nullptr;
  if (auto* picture = qobject_cast<RatePicture*>(object)) return new RatePictureAccessible(picture);
  return nullptr;
}

}  // namespace

RatePicture::RatePicture(QWidget* parent, int width, int height) : QtSurface(parent, width, height, width, height) {
  // A local static is initialised once, so the factory is installed with the first picture and not
  // again with later ones.
  static const bool kFactoryInstalled = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)kFactoryInstalled;
  setFocusPolicy(Qt::StrongFocus);
}

// Cells repeat every kCellWidth and kCellHeight pixels; the extra pixel takes in the right and
// bottom border, which is also the next cell's left or top one.
QRect RatePicture::CellRect(int hour, int day) {
  return QRect(RateTable::kGridLeft + RateTable::kCellWidth * hour,
               RateTable::kGridTop + RateTable::kCellHeight * (day - 1), RateTable::kCellWidth + 1,
               RateTable::kCellHeight + 1);
}

// Clamping comes before the comparison, so a step against the grid's edge counts as no move and
// neither repaints nor speaks.
void RatePicture::MoveCursor(int hour, int day) {
  hour = std::clamp(hour, 0, kHours - 1);
  day = std::clamp(day, 1, kDays);
  if (hour == cursorHour_ && day == cursorDay_) return;
  // The old cell must be marked before the fields change, or its frame would stay on the screen.
  update(CellRect(cursorHour_, cursorDay_));
  cursorHour_ = hour;
  cursorDay_ = day;
  update(CellRect(cursorHour_, cursorDay_));
  TellCursorCell();
}

// Without the focus it stays silent, since a focus event would draw the screen reader away from
// the control in use.
void RatePicture::TellCursorCell() {
  if (!hasFocus()) return;
  QAccessibleEvent focus(this, QAccessible::Focus);
  focus.setChild(CellIndex(cursorHour_, cursorDay_));
  QAccessible::updateAccessibility(&focus);
}

// The name contains the zone, hence NameChanged. Places off the grid are dropped here, not
// clamped, so that no other cell is announced.
void RatePicture::CellChanged(int hour, int day) {
  if (hour < 0 || hour >= kHours || day < 1 || day > kDays) return;
  QAccessibleEvent changed(this, QAccessible::NameChanged);
  changed.setChild(CellIndex(hour, day));
  QAccessible::updateAccessibility(&changed);
}

void RatePicture::Tell(QMouseEvent* event) {
  // The cursor follows the mouse, so that the keys go on where it was.
  const QPoint at = event->position().toPoint();
  const QRect grid(RateTable::kGridLeft, RateTable::kGridTop, RateTable::kGridRight - RateTable::kGridLeft,
                   RateTable::kGridBottom - RateTable::kGridTop);
  // The grid test also keeps the offsets from being negative; a division would round a point just
  // left of the grid to hour 0.
  if (event->buttons() != Qt::NoButton && grid.contains(at))
    MoveCursor((at.x() - RateTable::kGridLeft) / RateTable::kCellWidth,
               (at.y() - RateTable::kGridTop) / RateTable::kCellHeight + 1);
  // Called for points off the grid and for moves without a button too, and after the cursor has
  // moved.
  if (onMouse) onMouse(event->buttons(), event->position());
}

void RatePicture::SetAtCursor(bool toDefault) {
  if (onKeySet) onKeySet(cursorHour_, cursorDay_, toDefault);
}

// The steps may leave the range, as hour 0 does with Left, because MoveCursor clamps them; the
// cursor doesn't wrap into the next day.
void RatePicture::keyPressEvent(QKeyEvent* event) {
  int hour = cursorHour_, day = cursorDay_;
  switch (event->key()) {
    case Qt::Key_Left: --hour; break;
    case Qt::Key_Right: ++hour; break;
    case Qt::Key_Up: --day; break;
    case Qt::Key_Down: ++day; break;
    case Qt::Key_Home: hour = 0; break;
    case Qt::Key_End: hour = kHours - 1; break;
    case Qt::Key_Space: SetAtCursor(false); return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: SetAtCursor(true); return;
    default: QtSurface::keyPressEvent(event); return;
  }
  // With Shift the keys paint as a drag does: the cell left and every cell reached.
  const bool painting = event->modifiers() & Qt::ShiftModifier;
  // Shift+Right on hour 3 sets hour 3, moves, then sets hour 4; SetAtCursor acts on wherever the
  // cursor is, so the order matters.
  if (painting) SetAtCursor(false);
  MoveCursor(hour, day);
  if (painting) SetAtCursor(false);
}

// The delayed call is tied to this widget and is dropped if it is destroyed first; if the focus
// has gone by then, TellCursorCell does nothing.
void RatePicture::focusInEvent(QFocusEvent* event) {
  QtSurface::focusInEvent(event);
  update(CellRect(cursorHour_, cursorDay_));
  // After Qt has told of the table's focus, so that the reader goes on to the cell.
  QTimer::singleShot(0, this, [this] { TellCursorCell(); });
}

void RatePicture::focusOutEvent(QFocusEvent* event) {
  QtSurface::focusOutEvent(event);
  // The frame is painted only with the focus, so its cell needs a repaint to lose it.
  update(CellRect(cursorHour_, cursorDay_));
}

void RatePicture::paintEvent(QPaintEvent* event) {
  // The picture goes first, or it would cover the frame.
  QtSurface::paintEvent(event);
  if (!hasFocus()) return;
  // The cursor is a frame two pixels wide over the cell's border and sunken edges;
  // the zone's colour inside stays in sight.
  QPainter p(this);
  const QRect cell = CellRect(cursorHour_, cursorDay_);
  const QColor ink = palette().color(QPalette::WindowText);
  p.fillRect(cell.left(), cell.top(), cell.width(), 2, ink);
  // QRect's bottom() is the last row inside: with top 10 and height 20 it is 29, so the strip
  // starts at 28 and fills rows 28 and 29. right() works alike.
  p.fillRect(cell.left(), cell.bottom() - 1, cell.width(), 2, ink);
  p.fillRect(cell.left(), cell.top(), 2, cell.height(), ink);
  p.fillRect(cell.right() - 1, cell.top(), 2, cell.height(), ink);
}
