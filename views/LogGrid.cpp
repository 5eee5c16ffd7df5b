#include "views/LogGrid.h"

#include "views/NumberFormats.h"
#include "views/Statistics.h"

std::string CurrencyText(const std::optional<Money>& m, const RegionalFormats& formats) {
  return m ? formats.Currency(*m) : std::string();
}

std::string LogGridRow(const SessionRecord& r, const RegionalFormats& formats) {
  std::string row = DateAndTime(r.vStartTime, formats);
  row += '\t';
  row += r.vLength.value_or("");
  row += '\t';
  row += std::to_string(r.lTransmitted);
  row += '\t';
  row += std::to_string(r.lReceived);
  row += '\t';
  row += CurrencyText(r.vCommCost, formats);
  row += '\t';
  row += CurrencyText(r.vServCost, formats);
  return row;
}

void SetUpLogGrid(Grid& grid) {
  LayOutGrid(grid,
             {{"Starting Time", 2000}, {"Session Length", 1000}, {"Transmitted [bytes]", 1200},
              {"Received [bytes]", 1200}, {"Tele Com. Costs", 1000}, {"Service Costs", 1000}},
             2);
  grid.SetRowHeight(0, 2 * 255);  // the title row is twice the default height
}

void FillLogGrid(Grid& grid, const SessionTable& table, std::int64_t iFrom, std::int64_t iTo,
                 const RegionalFormats& formats) {
  grid.SetEnabled(false);
  grid.SetRows(2);
  grid.SetRow(0);
  grid.SetCol(0);
  std::size_t k = 1;
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  for (std::int64_t i = std::max<std::int64_t>(iFrom, 0); i <= iTo && i <= last; ++i, ++k)
    grid.AddItem(LogGridRow(table[static_cast<std::size_t>(i)], formats), k);
  grid.SetRows(k);
  grid.Refresh();
  grid.SetEnabled(true);
}

std::optional<SessionSums> SumSessions(const SessionTable& table, std::int64_t iFrom, std::int64_t iTo,
                                       const RegionalFormats& formats) {
  const std::int64_t last = static_cast<std::int64_t>(table.size()) - 1;
  if (iFrom < 0 || iTo > last || iFrom > iTo) return std::nullopt;
  std::int64_t transmitted = 0, received = 0, seconds = 0;
  std::optional<Money> comm, serv;
  for (std::int64_t i = iFrom; i <= iTo; ++i) {
    const SessionRecord& r = table[static_cast<std::size_t>(i)];
    transmitted += r.lTransmitted;
    received += r.lReceived;
    seconds += r.lLengthSeconds;
    comm = AddOptional(comm, r.vCommCost);
    serv = AddOptional(serv, r.vServCost);
  }
  SessionSums sums;
  sums.sTransmitted = FormatByteCount(transmitted, formats);
  sums.sReceived = FormatByteCount(received, formats);
  sums.sDuration = std::to_string(seconds / 60) + " min";
  sums.sCommCosts = CurrencyText(comm, formats);
  sums.sServCosts = CurrencyText(serv, formats);
  sums.sSpan = DateAndTime(table[static_cast<std::size_t>(iFrom)].vStartTime, formats) + "  -  " +
               DateAndTime(table[static_cast<std::size_t>(iTo)].vEndTime, formats);
  return sums;
}
