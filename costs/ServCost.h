#pragma once
#include <cstdint>
#include <optional>

#include "costs/CostSettings.h"

// The provider's cost of one connection: the charge per connection, the minutes
// (rounded up to whole ones when servRoundsUpToMinutes is set) and the decimal megabytes
// sent and received. A negative length counts as 0. Nothing when the cost lies
// beyond the range of money.
std::optional<Money> CalcServCost(const CostSettings& settings, std::int32_t lengthSeconds, std::int64_t transmitted,
                                  std::int64_t received);
