#pragma once
// The third page: the table of months with their averages, and the graph under it.
#include "costs/CostSettings.h"
#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"
#include "views/Grid.h"
#include "views/UsageGraph.h"

// Rebuilds every cell of summaryGrid (laid out by SetUpSumGrid) and the whole graph from the table. The grid's
// row count only grows: to the number of months + 3, so one empty row stands
// before the averages in the last row. An empty log shows the month of today
// with zeros and no averages.
void CalcMonthlyStatistics(const SessionTable& table, const CostSettings& settings, DateTime today, Grid& summaryGrid,
                           UsageGraph& graph, const RegionalFormats& formats);
