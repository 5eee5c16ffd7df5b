/*
 * Keeps the table's texts row by row in one flat vector, followed by an optional tail of rows
 * whose texts a shared source makes on request. A change the tail cannot take, such as a new
 * column count, an inserted row or a written cell, first copies it into the vector. Texts are
 * written at the current cell, so callers move there before SetText. Layout changes and written
 * texts are reported to the observer; while the grid is disabled they only leave a flag, which
 * enabling turns into one reset.
 */
#include "views/Grid.h"

#include <algorithm>

Grid::Grid(std::size_t cols, std::size_t rows)
    : cols_(cols),
      rows_(rows),
      cells_(cols * rows),
      rowHeights_(rows, 0),
      colWidths_(cols, 0),
      colAlign_(cols, kAlignDefault) {}

// Relies on cells_ ending exactly where the source's rows begin, so that pushing back lands each
// text at its flat index. It must run while rows_ and cols_ still have their old values.
void Grid::HoldSourceRows() {
  if (!source_) return;
  cells_.reserve(rows_ * cols_);
  for (std::size_t r = sourceFirst_; r < rows_; ++r)
    for (std::size_t c = 0; c < cols_; ++c) cells_.push_back(source_->CellText(r - sourceFirst_, c));
  source_.reset();
}

void Grid::AppendSourceRows(std::shared_ptr<const GridRowSource> source, std::size_t count) {
  // There is room for one source only, so the rows of an earlier one become held texts before the
  // new one takes over the tail.
  HoldSourceRows();
  if (count == 0) return;
  source_ = std::move(source);
  // Appending 500 rows to a lone header gives sourceFirst_ 1 and rows_ 501; grid row 1 then asks
  // the source for index 0. cells_ does not grow.
  sourceFirst_ = rows_;
  rows_ += count;
  rowHeights_.resize(rows_, 0);
  Reset();
}

void Grid::SetCols(std::size_t cols) {
  if (cols == cols_) return;
  HoldSourceRows();
  // The flat index depends on the column count: going from 2 to 3 columns moves cell (1, 0) from
  // index 2 to 3. Hence a new vector instead of a resize.
  std::vector<std::string> cells(cols * rows_);
  for (std::size_t r = 0; r < rows_; ++r)
    for (std::size_t c = 0; c < std::min(cols, cols_); ++c) cells[r * cols + c] = std::move(cells_[r * cols_ + c]);
  cells_ = std::move(cells);
  cols_ = cols;
  colWidths_.resize(cols, 0);
  colAlign_.resize(cols, kAlignDefault);
  if (col_ >= cols_) col_ = cols_ ? cols_ - 1 : 0;
  ClampSelection();
  Reset();
}

void Grid::SetRows(std::size_t rows) {
  if (rows == rows_) return;
  // Dropping the source here, before any copying, spares making texts that would be thrown away.
  // If the new end falls inside the source's rows, the source stays and only rows_ shrinks.
  if (source_ && rows <= sourceFirst_) source_.reset();  // the source's rows are dropped
  if (source_ && rows > rows_) HoldSourceRows();         // new blank rows follow them
  if (!source_) cells_.resize(rows * cols_);
  rowHeights_.resize(rows, 0);
  rows_ = rows;
  if (row_ >= rows_) row_ = rows_ ? rows_ - 1 : 0;
  ClampSelection();
  Reset();
}

void Grid::ClampSelection() {
  // With the header alone the limit is still row 1, which does not exist then, so a reader of the
  // selection has to compare it with Rows().
  const std::size_t lastRow = rows_ > 1 ? rows_ - 1 : 1;
  const std::size_t lastCol = cols_ ? cols_ - 1 : 0;
  selStartRow_ = std::min(selStartRow_, lastRow);
  selEndRow_ = std::min(selEndRow_, lastRow);
  selStartCol_ = std::min(selStartCol_, lastCol);
  selEndCol_ = std::min(selEndCol_, lastCol);
}

std::string Grid::Cell(std::size_t row, std::size_t col) const {
  if (row >= rows_ || col >= cols_) return {};
  if (source_ && row >= sourceFirst_) return source_->CellText(row - sourceFirst_, col);
  return cells_[row * cols_ + col];
}

bool Grid::RowMarked(std::size_t row) const {
  return source_ && row >= sourceFirst_ && row < rows_ && source_->RowMarked(row - sourceFirst_);
}

bool Grid::RowOpen(std::size_t row) const {
  return source_ && row >= sourceFirst_ && row < rows_ && source_->RowOpen(row - sourceFirst_);
}

void Grid::SourceRowsChanged(std::size_t first, std::size_t count) {
  if (!source_ || !enabled_ || !observer_) return;
  // first and count are grid rows, not source indexes. Held rows within the range are passed over.
  for (std::size_t r = std::max(first, sourceFirst_); r < std::min(first + count, rows_); ++r)
    for (std::size_t c = 0; c < cols_; ++c) observer_->GridCellChanged(r, c);
}

void Grid::SetText(std::string text) {
  if (row_ >= rows_ || col_ >= cols_) return;
  // One written cell in the tail turns all of the source's rows into held texts, which is costly
  // for a long log.
  if (source_ && row_ >= sourceFirst_) HoldSourceRows();
  cells_[row_ * cols_ + col_] = std::move(text);
  if (enabled_ && observer_) observer_->GridCellChanged(row_, col_);
  else pendingReset_ = true;
}

int Grid::RowHeight(std::size_t row) const { return row < rows_ ? rowHeights_[row] : 0; }
void Grid::SetRowHeight(std::size_t row, int twips) {
  if (row < rows_) rowHeights_[row] = twips;
  Reset();
}
int Grid::ColWidth(std::size_t col) const { return col < cols_ ? colWidths_[col] : 0; }
void Grid::SetColWidth(std::size_t col, int twips) {
  if (col < cols_) colWidths_[col] = twips;
  Reset();
}
int Grid::ColAlignment(std::size_t col) const { return col < cols_ ? colAlign_[col] : kAlignDefault; }
void Grid::SetColAlignment(std::size_t col, int code) {
  if (col < cols_) colAlign_[col] = code;
  Reset();
}

// Missing cells stay empty and surplus ones are dropped: "a TAB b" in three columns gives "a", "b"
// and "". The current cell and the selection keep their row numbers, so they may afterwards stand
// on a different row's texts.
void Grid::AddItem(std::string_view text, std::size_t index) {
  // The insertion below counts in flat cells, so the vector has to cover every row first.
  HoldSourceRows();
  if (index > rows_) index = rows_;
  std::vector<std::string> row(cols_);
  for (std::size_t c = 0; c < cols_; ++c) {
    const std::size_t tab = text.find('\t');
    row[c] = std::string(text.substr(0, tab));
    if (tab == std::string_view::npos) break;
    text.remove_prefix(tab + 1);
  }
  cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(index * cols_), std::make_move_iterator(row.begin()),
                std::make_move_iterator(row.end()));
  rowHeights_.insert(rowHeights_.begin() + static_cast<std::ptrdiff_t>(index), 0);
  ++rows_;
  Reset();
}

void Grid::SetSelection(std::size_t startRow, std::size_t endRow, std::size_t startCol, std::size_t endCol) {
  SelectFromView(startRow, endRow, startCol, endCol);
  if (observer_) observer_->GridSelectionChanged();
}

void Grid::SelectFromView(std::size_t startRow, std::size_t endRow, std::size_t startCol, std::size_t endCol) {
  selStartRow_ = std::min(startRow, endRow);
  selEndRow_ = std::max(startRow, endRow);
  selStartCol_ = std::min(startCol, endCol);
  selEndCol_ = std::max(startCol, endCol);
  // Both ends are cut to the same limit, so start stays at or before end.
  ClampSelection();
}

void Grid::SetSelCols(std::size_t startCol, std::size_t endCol) {
  SetSelection(selStartRow_, selEndRow_, startCol, endCol);
}

void Grid::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled_ && pendingReset_) Reset();
}

void Grid::Refresh() {
  pendingReset_ = true;
  Reset();
}

void Grid::Reset() {
  // While disabled (a refill in progress) the view is told once, at the end.
  if (!enabled_ || !observer_) {
    pendingReset_ = true;
    return;
  }
  // Cleared before the call, so that a change the observer makes with the grid disabled keeps its
  // own flag.
  pendingReset_ = false;
  observer_->GridReset();
}

void LayOutGrid(Grid& grid, const std::vector<GridColumn>& columns, std::size_t rows) {
  grid.SetEnabled(false);
  grid.SetCols(columns.size());
  grid.SetRows(rows);
  // SetRow and SetCol ignore positions outside the grid, so the size has to be set before them.
  grid.SetRow(0);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    grid.SetCol(c);
    grid.SetText(columns[c].title);
    grid.SetColWidth(c, columns[c].width);
    if (c > 0) grid.SetColAlignment(c, kAlignCentre);
  }
  grid.SetCol(0);
  grid.SetEnabled(true);
}
