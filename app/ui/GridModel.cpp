#include "app/ui/GridModel.h"

#include <QFont>

GridModel::GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {
  grid_.SetObserver(this);
}

GridModel::~GridModel() { grid_.SetObserver(nullptr); }

int GridModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, hence 0 for a valid parent. An empty grid is caught before the
  // subtraction; 5 grid rows give 4 model rows.
  return parent.isValid() || grid_.Rows() == 0 ? 0 : static_cast<int>(grid_.Rows() - 1);
}

int GridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(grid_.Cols());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row()) + 1, col = static_cast<std::size_t>(index.column());
  if (role == Qt::DisplayRole) return QString::fromStdString(grid_.Cell(row, col));
  // A screen reader cannot see the struck-through text of a marked row; it is told.
  if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) && !markedRowTip.isEmpty() &&
      grid_.RowMarked(row))
    return markedRowTip;
  if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) && !openRowTip.isEmpty() && grid_.RowOpen(row))
    return openRowTip;
  if (role == Qt::FontRole && grid_.RowOpen(row)) {
    // A connection still up: italic, as it grows and is not stored yet; the rest of
    // the font is the grid's.
    QFont italic;
    italic.setItalic(true);
    return italic;
  }
  if (role == Qt::TextAlignmentRole) {
    const Qt::Alignment align =
        grid_.ColAlignment(col) == kAlignCentre ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    return QVariant::fromValue(align);
  }
  return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section < 0 || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    if (static_cast<std::size_t>(section) >= grid_.Cols()) return {};
    return QString::fromStdString(grid_.Cell(0, static_cast<std::size_t>(section)));
  }
  // The row header is never shown; a screen reader names the row by it: its first
  // cell, the starting time or the month.
  const auto row = static_cast<std::size_t>(section) + 1;
  if (row >= grid_.Rows() || grid_.Cols() == 0) return {};
  return QString::fromStdString(grid_.Cell(row, 0));
}

void GridModel::GridReset() {
  // The grid has already changed; the view only has to ask again.
  beginResetModel();
  // This emits modelReset, on which GridView lays out its columns and selects again, since a reset
  // drops the view's selection.
  endResetModel();
}

void GridModel::GridCellChanged(std::size_t row, std::size_t col) {
  // The header row has no model index, so it needs a signal of its own; a change in grid row 3 is
  // reported for model row 2.
  if (row == 0) {
    emit headerDataChanged(Qt::Horizontal, static_cast<int>(col), static_cast<int>(col));
    return;
  }
  const QModelIndex i = index(static_cast<int>(row) - 1, static_cast<int>(col));
  emit dataChanged(i, i);
}

void GridModel::GridSelectionChanged() {
  if (onProgramSelection) onProgramSelection();
}
