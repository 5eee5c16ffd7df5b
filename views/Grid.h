#pragma once
// The table the main window shows: cells of text in rows and columns, row 0 the
// fixed header, with a current cell and a rectangular selection. A view shows
// it and reports the user's selection back.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GridObserver {
 public:
  virtual ~GridObserver() = default;
  // Rows, columns or many cells changed: show the grid anew.
  virtual void GridReset() = 0;
  // One cell's text changed.
  virtual void GridCellChanged(std::size_t row, std::size_t col) = 0;
  // The program changed the selection.
  virtual void GridSelectionChanged() = 0;
};

// Rows whose texts are made when they are asked for instead of being held: a
// log of years has hundreds of thousands of rows, and a window shows a few
// dozen.
class GridRowSource {
 public:
  virtual ~GridRowSource() = default;
  // The text of a column of the source's row index; empty past its rows.
  virtual std::string CellText(std::size_t index, std::size_t col) const = 0;
  // Whether the row shows something left out of every sum (shown apart, never copied).
  virtual bool RowMarked(std::size_t /*index*/) const { return false; }
  // Whether the row shows a connection still up: it grows while shown and is not stored.
  virtual bool RowOpen(std::size_t /*index*/) const { return false; }
};

inline constexpr int kAlignDefault = -1;
inline constexpr int kAlignCentre = 2;

class Grid {
 public:
  Grid(std::size_t cols = 2, std::size_t rows = 2);

  std::size_t Cols() const { return cols_; }
  std::size_t Rows() const { return rows_; }
  // Lowering drops rows or columns at the end; raising appends empty ones.
  void SetCols(std::size_t cols);
  void SetRows(std::size_t rows);
  static constexpr std::size_t FixedRows() { return 1; }
  static constexpr std::size_t FixedCols() { return 0; }

  std::size_t Row() const { return row_; }
  std::size_t Col() const { return col_; }
  void SetRow(std::size_t row) {
    if (row < rows_) row_ = row;
  }
  void SetCol(std::size_t col) {
    if (col < cols_) col_ = col;
  }
  // The current cell.
  std::string Text() const { return Cell(row_, col_); }
  void SetText(std::string text);
  std::string Cell(std::size_t row, std::size_t col) const;
  // What the source says of a row it makes (GridRowSource::RowMarked); false for held rows.
  bool RowMarked(std::size_t row) const;
  // What the source says of a row it makes (GridRowSource::RowOpen); false for held rows.
  bool RowOpen(std::size_t row) const;
  // The source's texts of rows first..first+count-1 have changed: the view asks for them again.
  void SourceRowsChanged(std::size_t first, std::size_t count);

  // Appends count rows whose texts the source makes when asked. Any change to
  // those rows (but dropping them) first turns them into held texts.
  void AppendSourceRows(std::shared_ptr<const GridRowSource> source, std::size_t count);

  int RowHeight(std::size_t row) const;  // twips; 0 is the default height
  void SetRowHeight(std::size_t row, int twips);
  int ColWidth(std::size_t col) const;
  void SetColWidth(std::size_t col, int twips);
  int ColAlignment(std::size_t col) const;
  void SetColAlignment(std::size_t col, int code);

  // Inserts a row at index; the text holds its cells separated by TAB.
  void AddItem(std::string_view text, std::size_t index);

  // The selection; start is never after end.
  std::size_t SelStartRow() const { return selStartRow_; }
  std::size_t SelEndRow() const { return selEndRow_; }
  std::size_t SelStartCol() const { return selStartCol_; }
  std::size_t SelEndCol() const { return selEndCol_; }
  // The program's selection change (also what the view reports for the user).
  void SetSelection(std::size_t startRow, std::size_t endRow, std::size_t startCol, std::size_t endCol);
  // Changes only the columns of the selection.
  void SetSelCols(std::size_t startCol, std::size_t endCol);
  // The user's selection, as the view reports it: no notification back to the
  // view.
  void SelectFromView(std::size_t startRow, std::size_t endRow, std::size_t startCol, std::size_t endCol);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Shows the grid anew; changes made while disabled are shown at the latest
  // here.
  void Refresh();

  void SetObserver(GridObserver* observer) { observer_ = observer; }

 private:
  void Reset();
  void ClampSelection();
  // Holds the texts of the source's rows, and drops the source.
  void HoldSourceRows();
  std::size_t cols_, rows_;
  std::vector<std::string> cells_;  // row by row, the rows before sourceFirst_
  std::shared_ptr<const GridRowSource> source_;
  std::size_t sourceFirst_ = 0;  // rows from here to the end come from source_
  std::vector<int> rowHeights_;
  std::vector<int> colWidths_, colAlign_;
  std::size_t row_ = 0, col_ = 0;
  std::size_t selStartRow_ = 1, selEndRow_ = 1, selStartCol_ = 0, selEndCol_ = 0;
  bool enabled_ = true;
  bool pendingReset_ = false;
  GridObserver* observer_ = nullptr;
};

struct GridColumn {
  std::string title;  // in the user's language
  int width;          // twips
};

// A fresh table of `rows` rows under a header of these columns; every column
// but the first is centred.
void LayOutGrid(Grid& grid, const std::vector<GridColumn>& columns, std::size_t rows);
