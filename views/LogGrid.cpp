#include "views/LogGrid.h"

#include "types/ByteCount.h"
#include "views/NumberFormats.h"
#include "views/Statistics.h"

std::string CurrencyText(const std::optional<Money>& m, const RegionalFormats& formats) {
  return m ? formats.Currency(*m) : std::string();
}

std::string LogGridRow(const SessionRecord& r, const RegionalFormats& formats) {
  std::string row = DateAndTime(r.startTime, formats);
  row += '\t';
  row += r.lengthText.value_or("");
  row += '\t';
  row += std::to_string(r.transmitted);
  row += '\t';
  row += std::to_string(r.received);
  row += '\t';
  row += CurrencyText(r.commCost, formats);
  row += '\t';
  row += CurrencyText(r.servCost, formats);
  return row;
}

void SetUpLogGrid(Grid& grid) {
  LayOutGrid(grid,
             {{"Starting Time", 2000},
              {"Session Length", 1000},
              {"Transmitted [bytes]", 1200},
              {"Received [bytes]", 1200},
              {"Tele Com. Costs", 1000},
              {"Service Costs", 1000}},
             2);
  grid.SetRowHeight(0, 2 * 255);  // the title row is twice the default height
}

void FillLogGrid(Grid& grid, const SessionTable& table, std::int64_t from, std::int64_t to,
                 const RegionalFormats& formats) {
  grid.SetEnabled(false);
  grid.SetRows(2);
  grid.SetRow(0);
  grid.SetCol(0);
  std::size_t k = 1;
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  for (std::int64_t i = std::max<std::int64_t>(from, 0); i <= to && i <= last; ++i, ++k)
    grid.AddItem(LogGridRow(table[static_cast<std::size_t>(i)], formats), k);
  grid.SetRows(k);
  grid.Refresh();
  grid.SetEnabled(true);
}

std::optional<SessionSums> SumSessions(const SessionTable& table, std::int64_t from, std::int64_t to,
                                       const RegionalFormats& formats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  if (from < 0 || to > last || from > to) return std::nullopt;
  std::int64_t transmitted = 0, received = 0, seconds = 0;
  std::optional<Money> comm, serv;
  for (std::int64_t i = from; i <= to; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    transmitted = AddByteCounts(transmitted, r.transmitted);
    received = AddByteCounts(received, r.received);
    seconds += r.lengthSeconds;
    comm = AddOptional(comm, r.commCost);
    serv = AddOptional(serv, r.servCost);
  }
  SessionSums sums;
  sums.transmitted = FormatByteCount(transmitted, formats);
  sums.received = FormatByteCount(received, formats);
  sums.duration = std::to_string(seconds / 60) + " min";
  sums.commCosts = CurrencyText(comm, formats);
  sums.servCosts = CurrencyText(serv, formats);
  sums.span = DateAndTime(table[static_cast<std::size_t>(from)].startTime, formats) + "  -  " +
              DateAndTime(table[static_cast<std::size_t>(to)].endTime, formats);
  return sums;
}
