#pragma once
#include <cstdint>
#include <optional>

#include "costs/CostSettings.h"
#include "types/DateTime.h"

// The telephone cost of one connection: its whole minutes walked hour by hour
// through the week's rate zones (with the delayed rate of zone 3), then its
// leftover seconds, then the charge per connection. A holiday takes the zones of
// its chosen weekday, from its midnight to the next. A missing start counts as
// 1899-12-30 00:00; a negative length as 0. Zone codes other than 2 and 3 are
// charged as zone 1. Nothing when the cost lies beyond the range of money.
std::optional<Money> CalcCommCost(const CostSettings& settings, std::optional<DateTime> start,
                                  std::int32_t lengthSeconds);
