#pragma once
#include <optional>

#include "store/SessionRecord.h"
#include "views/SelectionRange.h"
#include "views/Statistics.h"

// Same day of the month, month and year.
bool IsSameDay(DateTime a, DateTime b);

// The whole table becomes the shown range, and its statistics are computed.
void SelectWholeLog(const SessionTable& table, SelectionRange& range, StatisticsRecord& stats);

// The sessions that start from the day of from to the day of to (or to the end
// of the log), found by scanning the table, which is in order of their start
// (store/StartOrder.h); then its statistics.
void SelectPeriod(const SessionTable& table, DateTime from, std::optional<DateTime> to, bool toEnd,
                  SelectionRange& range, StatisticsRecord& stats);
