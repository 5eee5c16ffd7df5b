/*
 * Fills the monthly summary and the usage graph from one grouping of the session table, so both
 * show the same periods. Each period becomes a grid row and a graph entry, and the averages go
 * into the grid's last row. Cells are written through the grid's current cell, which is therefore
 * saved at the start and put back at the end. The grid stays disabled meanwhile and is shown anew
 * once.
 */
#include "views/MonthlySummary.h"

#include <algorithm>

#include "platform/Translation.h"
#include "views/LogGrid.h"
#include "views/MonthTotals.h"
#include "views/NumberFormats.h"
#include "views/PeriodLabel.h"

namespace {
constexpr std::size_t kSumCols = 7;

// Moves the grid's current cell. Row and column must lie within the grid: a position outside is
// ignored by SetRow or SetCol, and the text would land in a cell written before.
void SetCell(Grid& grid, std::size_t row, std::size_t col, std::string text) {
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetText(std::move(text));
}

// Wide enough for the longest label of each kind: plain months, months with their
// year, periods by their days, and those with years.
int MonthColumnTwips(int periodStartDay, bool withYear) {
  if (periodStartDay == 1) return withYear ? 1650 : 1350;
  return withYear ? 2550 : 1500;
}

void ShowMonth(Grid& grid, std::size_t row, const MonthTotals& m, bool withYear, const RegionalFormats& formats) {
  SetCell(grid, row, 0, PeriodLabel(m.period, withYear, formats));
  SetCell(grid, row, 1, FormatMinutes(m.usageSeconds));
  // The totals are 128 bits wide; one that does not fit in Money leaves its cell blank. The sum of
  // both costs is tested on its own, so it can be blank beside two amounts that fit.
  SetCell(grid, row, 2, CurrencyText(FitMoney(m.commCost), formats));
  SetCell(grid, row, 3, CurrencyText(FitMoney(m.servCost), formats));
  SetCell(grid, row, 4, CurrencyText(FitMoney(m.CostSum()), formats));
  SetCell(grid, row, 5, FormatByteCount(m.transmitted, formats));
  SetCell(grid, row, 6, FormatByteCount(m.received, formats));
}

void ShowAverages(Grid& grid, const std::vector<MonthTotals>& months, const RegionalFormats& formats) {
  // The last row of the whole grid, which may lie well below the last month if the grid was longer
  // before.
  const std::size_t row = grid.Rows() - 1;
  SetCell(grid, row, 0, Tr("Summary", "AVERAGES:"));
  const std::optional<MonthlyAverages> a = AverageMonths(months);
  // Without months only the label stands in the row; its other cells stay blank from the clearing
  // before.
  if (!a) return;
  SetCell(grid, row, 1, FormatMinutes(a->usageSeconds));
  SetCell(grid, row, 2, CurrencyText(a->commCost, formats));
  SetCell(grid, row, 3, CurrencyText(a->servCost, formats));
  SetCell(grid, row, 4, CurrencyText(a->costSum, formats));
  SetCell(grid, row, 5, FormatByteCount(a->transmitted, formats));
  SetCell(grid, row, 6, FormatByteCount(a->received, formats));
}
}  // namespace

void CalcMonthlyStatistics(const SessionTable& table, const CostSettings& settings, DateTime today, Grid& summaryGrid,
                           UsageGraph& graph, const RegionalFormats& formats) {
  graph.Clear();
  const int startDay = settings.billing.periodStartDay;
  const std::vector<MonthTotals> months = GroupMonths(table, settings.servFlatMonthCharge.amount, startDay);
  const bool withYear = SpansYears(months);

  const std::size_t row = summaryGrid.Row(), col = summaryGrid.Col();
  summaryGrid.SetEnabled(false);
  // Header, months, a blank row and the averages: 3 months need 6 rows, with the averages in row
  // 5. No months count as one, for the row of zeros.
  const std::size_t needed = std::max<std::size_t>(months.size(), 1) + 3;
  // Rows are added but not taken away, so the saved current cell still exists when it is restored.
  if (summaryGrid.Rows() < needed) summaryGrid.SetRows(needed);
  if (const int twips = MonthColumnTwips(startDay, withYear); summaryGrid.ColWidth(0) != twips)
    summaryGrid.SetColWidth(0, twips);
  // Rows are billing periods, not months, once periods start on another day than the 1st.
  SetCell(summaryGrid, 0, 0, startDay == 1 ? Tr("Summary", "Month") : Tr("Summary", "Period"));
  // Wipes what a longer earlier summary left behind. The header row is spared.
  for (std::size_t r = 1; r < summaryGrid.Rows(); ++r)
    for (std::size_t c = 0; c < summaryGrid.Cols(); ++c) SetCell(summaryGrid, r, c, "");

  if (months.empty()) {
    // An empty log shows the period that today falls in, with zeros beside it.
    SetCell(summaryGrid, 1, 0,
            startDay == 1 ? formats.MonthName(ToCivil(today).month, false)
                          : PeriodLabel(BillingPeriodOf(today, startDay), false, formats));
    for (std::size_t c = 1; c < kSumCols; ++c) SetCell(summaryGrid, 1, c, "0");
  }
  const auto graphLabel = [&](const BillingPeriod& period) {
    return GraphLabel{GraphPeriodLabel(period, withYear, false, formats),
                      GraphPeriodLabel(period, withYear, true, formats)};
  };
  for (std::size_t i = 0; i < months.size(); ++i) {
    const MonthTotals& m = months[i];
    ShowMonth(summaryGrid, i + 1, m, withYear, formats);
    // Calendar months within one year go to the graph by number. Otherwise it gets finished
    // labels, for the period and for the one after it. Usage is cut to whole minutes: 119 seconds
    // count as 1.
    if (startDay == 1 && !withYear) graph.AddMonth(m.month, 1900, m.usageSeconds / 60, m.transmitted, m.received);
    else
      graph.AddLabelled(graphLabel(m.period), graphLabel(NextBillingPeriod(m.period, startDay)), m.usageSeconds / 60,
                        m.transmitted, m.received);
  }
  graph.ReDraw();
  ShowAverages(summaryGrid, months, formats);

  // Has to follow the last SetCell, since each of them moves the current cell.
  summaryGrid.SetRow(row);
  summaryGrid.SetCol(col);
  summaryGrid.Refresh();
  summaryGrid.SetEnabled(true);
}
