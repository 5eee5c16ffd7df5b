#pragma once
#include <QAbstractTableModel>
#include <QString>
#include <functional>

#include "views/Grid.h"

// A grid of the core as a table model: grid row 0 is the horizontal header, grid
// row r the model's row r - 1.
class GridModel : public QAbstractTableModel, public GridObserver {
 public:
  GridModel(Grid& grid, QObject* parent);
  ~GridModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void GridReset() override;
  void GridCellChanged(std::size_t row, std::size_t col) override;
  void GridSelectionChanged() override;

  Grid& CoreGrid() { return grid_; }
  // Called after the program changed the grid's selection.
  std::function<void()> onProgramSelection;
  // The tooltip of a row the grid marks (Grid::RowMarked).
  QString markedRowTip;
  // The tooltip of a row of a connection still up (Grid::RowOpen).
  QString openRowTip;

 private:
  Grid& grid_;
};
