#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"
#include "views/Grid.h"

// The six cells of one session, joined with TAB.
std::string LogGridRow(const SessionRecord& r, const RegionalFormats& formats);

// Shows entries iFrom..iTo, one row each under the header; an empty range leaves the header only.
void FillLogGrid(Grid& grid, const SessionTable& table, std::int64_t iFrom, std::int64_t iTo,
                 const RegionalFormats& formats);

// The header row and column layout of the log grid.
void SetUpLogGrid(Grid& grid);

struct SessionSums {
  std::string sTransmitted, sReceived, sDuration, sSpan, sCommCosts, sServCosts;
  friend bool operator==(const SessionSums&, const SessionSums&) = default;
};

// Totals of entries iFrom..iTo; nothing when the range does not lie in the table.
std::optional<SessionSums> SumSessions(const SessionTable& table, std::int64_t iFrom, std::int64_t iTo,
                                       const RegionalFormats& formats);

// A cost in the currency format; empty for an empty cost.
std::string CurrencyText(const std::optional<Money>& m, const RegionalFormats& formats);
