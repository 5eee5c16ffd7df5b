#pragma once
#include <QTableView>
#include <functional>
#include <vector>

#include "app/core/MouseButton.h"
#include "views/Grid.h"

class GridModel;

// A table view of a core grid: fixed uniform rows, column widths in twips that
// widen with the view, one rectangular selection kept equal to the grid's in both
// directions.
class GridView : public QTableView {
 public:
  // A grid of whole rows (the log) always selects rows, and Home and End go to
  // its first and last row; the other grid selects cells.
  enum class Selects { Cells, Rows };
  GridView(Grid& grid, QWidget* parent, Selects selects = Selects::Cells);

  // A key went down or up, a mouse button went down, the user changed
  // the selection by a key or the mouse (already given to the grid; told once at
  // the end of each event that changed it), the Copy key was pressed. Selections
  // the program makes are never told.
  std::function<void()> onKey;
  std::function<void(MouseButton button)> onMouseDown;
  std::function<void()> onUserSelection;
  std::function<void()> onCopy;
  // The keyboard's Menu key or Shift+F10, with the point (global) under the current
  // row where a context menu belongs.
  std::function<void(QPoint at)> onMenuKey;

  Grid& CoreGrid() { return grid_; }
  // The width the grid gives a column, before the view widens it; 0 for a column without one.
  int DesignedWidth(int column) const;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void ApplyLayout();
  int ColumnRoom() const;
  // Tells onMenuKey, under the current row; false when nobody listens.
  bool MenuKey();
  // A grid of cells (the summary, a few dozen rows) shows every header and value
  // whole: columns whose texts need more than their twips get it, taken from the
  // slack of the others so that all fit the view; only when the texts alone are
  // wider than the view does a horizontal scroll bar come.
  void FitColumns(const std::vector<int>& designed);
  void ShowGridSelection();
  void TakeViewSelection(bool byUser);
  // Runs the view's own handling of one input event of the user, then reports the
  // selection it left, once.
  template <class Handle>
  void UserInput(Handle handle);

  Grid& grid_;
  GridModel* model_;
  Selects selects_;
  bool applying_ = false;
  int inputDepth_ = 0;
  bool changedByInput_ = false;
};

// Column widths that fill the room: each grows by its share of what is left over.
// Widths that already fill it come back as they are.
std::vector<int> Widened(std::vector<int> widths, int room);
