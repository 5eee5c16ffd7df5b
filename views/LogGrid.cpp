/*
 * Turns session records into the texts of a six-column grid and adds up ranges of them.
 * SetUpLogGrid gives the grid its titles and widths and has to come first, since FillLogGrid
 * replaces only the rows below the header. Filling hands the grid a row source that refers to the
 * tables and formats each cell when it is asked for. SumSessions walks the table itself and does
 * not depend on what the grid shows.
 */
#include "views/LogGrid.h"

#include "platform/Translation.h"
#include "store/Durations.h"
#include "types/ByteCount.h"
#include "views/NumberFormats.h"
#include "views/Statistics.h"

// A missing cost gives a blank, while a cost of zero is still formatted as an amount.
std::string CurrencyText(const std::optional<Money>& m, const RegionalFormats& formats) {
  return m ? formats.Currency(*m) : std::string();
}

std::string LogGridCell(const SessionRecord& r, std::size_t col, const RegionalFormats& formats) {
  switch (col) {
    case 0: return DateAndTime(r.startTime, formats);
    case 1: return LengthText(r).value_or("");
    case 2: return std::to_string(r.transmitted);
    case 3: return std::to_string(r.received);
    case 4: return CurrencyText(r.commCost, formats);
    case 5: return CurrencyText(r.servCost, formats);
    default: return {};
  }
}

// Blank cells keep their separators, so a session without either cost ends in two TABs and its
// columns still line up.
std::string LogGridRow(const SessionRecord& r, const RegionalFormats& formats) {
  std::string row = LogGridCell(r, 0, formats);
  for (std::size_t col = 1; col < kLogGridColumns; ++col) {
    row += '\t';
    row += LogGridCell(r, col, formats);
  }
  return row;
}

namespace {

// The rows of a range of the table, formatted when shown.
class LogGridRows final : public GridRowSource {
 public:
  LogGridRows(const SessionTable& table, std::size_t first, std::size_t count, const SessionTable* open,
              const RegionalFormats& formats)
      : table_(table), first_(first), count_(count), open_(open), formats_(formats) {}

  std::string CellText(std::size_t index, std::size_t col) const override {
    const SessionRecord* r = Row(index);
    return r ? LogGridCell(*r, col, formats_) : std::string();
  }
  bool RowMarked(std::size_t index) const override {
    const SessionRecord* r = Row(index);
    // The test applies to open rows as well as to those of the table.
    return r && !IsCounted(*r);
  }
  bool RowOpen(std::size_t index) const override { return index >= count_ && Row(index); }

 private:
  // The tables may change under a grid not yet filled anew.
  const SessionRecord* Row(std::size_t index) const {
    // The size is checked at each request. With first_ 10 and count_ 3, index 1 is entry 11;
    // should the table have shrunk to 11 entries, the result is null and the cell blank.
    if (index < count_) return first_ + index < table_.size() ? &table_[first_ + index] : nullptr;
    if (!open_ || index - count_ >= open_->size()) return nullptr;
    // Open rows continue the numbering: with count_ 3, index 3 is the first open one.
    return &(*open_)[index - count_];
  }

  // Held by reference, so values changed in place show up at the next request without a new
  // source.
  const SessionTable& table_;
  std::size_t first_;
  std::size_t count_;  // the table's rows; the open ones follow
  const SessionTable* open_;
  const RegionalFormats& formats_;
};

}  // namespace

void SetUpLogGrid(Grid& grid) {
  LayOutGrid(grid,
             {{Tr("LogGrid", "Starting Time"), 2000},
              {Tr("LogGrid", "Session Length"), 1000},
              {Tr("LogGrid", "Transmitted [bytes]"), 1200},
              {Tr("LogGrid", "Received [bytes]"), 1200},
              {Tr("LogGrid", "Tele Com. Costs"), 1000},
              {Tr("LogGrid", "Service Costs"), 1000}},
             2);
  grid.SetRowHeight(0, 2 * 255);  // the title row is twice the default height
}

void FillLogGrid(Grid& grid, const SessionTable& table, std::int64_t from, std::int64_t to,
                 const RegionalFormats& formats, const SessionTable* open) {
  grid.SetEnabled(false);
  // Cuts back to the header, which also drops the source of an earlier filling without making its
  // texts. The new source's index 0 then falls on grid row 1.
  grid.SetRows(1);
  grid.SetRow(0);
  grid.SetCol(0);
  const std::int64_t first = std::max<std::int64_t>(from, 0);
  // The size becomes signed before the subtraction, so an empty table gives -1 and a count of 0. A
  // range of -5 to 99 over 10 entries is cut to 0 to 9.
  const std::int64_t last = std::min(to, static_cast<std::int64_t>(table.size()) - 1);
  // The rows are formatted when the view asks for them, never all at once.
  const std::size_t count = first <= last ? static_cast<std::size_t>(last - first + 1) : 0;
  // The number of open rows is fixed here; a connection that joins later needs a new filling.
  const std::size_t openCount = open ? open->size() : 0;
  if (count + openCount > 0)
    grid.AppendSourceRows(std::make_shared<LogGridRows>(
                              table, static_cast<std::size_t>(std::max<std::int64_t>(first, 0)), count, open, formats),
                          count + openCount);
  // The grid is still disabled, so this only marks a reset as due; enabling it then sends a single
  // one.
  grid.Refresh();
  grid.SetEnabled(true);
}

std::optional<SessionSums> SumSessions(const SessionTable& table, std::int64_t from, std::int64_t to,
                                       const RegionalFormats& formats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  // Unlike FillLogGrid, a range reaching outside the table is refused, not cut. An empty table
  // therefore has no sums.
  if (from < 0 || to > last || from > to) return std::nullopt;
  std::int64_t transmitted = 0, received = 0, seconds = 0;
  // Both start empty, not at zero, so that a range without any cost shows a blank.
  std::optional<Money> comm, serv;
  for (std::int64_t i = from; i <= to; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    if (!IsCounted(r)) continue;
    transmitted = AddByteCounts(transmitted, r.transmitted);
    received = AddByteCounts(received, r.received);
    seconds += r.lengthSeconds;
    comm = AddOptional(comm, r.commCost);
    serv = AddOptional(serv, r.servCost);
  }
  SessionSums sums;
  sums.transmitted = FormatByteCount(transmitted, formats);
  sums.received = FormatByteCount(received, formats);
  sums.duration = FormatMinutes(seconds);
  sums.commCosts = CurrencyText(comm, formats);
  sums.servCosts = CurrencyText(serv, formats);
  // Taken from the two ends of the range, even when those entries are not counted in the sums.
  sums.span = DateAndTime(table[static_cast<std::size_t>(from)].startTime, formats) + "  -  " +
              DateAndTime(table[static_cast<std::size_t>(to)].endTime, formats);
  return sums;
}
