#pragma once
#include <QTableView>
#include <functional>

#include "app/core/Grid.h"

class GridModel;

// A table view of a core grid: fixed uniform rows, column widths in twips, one
// rectangular selection kept equal to the grid's in both directions.
class GridView : public QTableView {
 public:
  GridView(Grid& grid, QWidget* parent);

  // A key went down or up, a mouse button went down (2 = right), the user changed
  // the selection (already given to the grid).
  std::function<void()> onKey;
  std::function<void(int button)> onMouseDown;
  std::function<void()> onUserSelection;

  Grid& grid() { return grid_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyLayout();
  void ShowGridSelection();
  void TakeViewSelection();

  Grid& grid_;
  GridModel* model_;
  bool applying_ = false;
};
