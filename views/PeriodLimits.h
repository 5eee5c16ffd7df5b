#pragma once
// The billing period's limits looked ahead: what is left of each per day, and the
// day the period's average daily use so far would use it up.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "costs/BillingSettings.h"
#include "platform/RegionalFormats.h"
#include "views/PeriodForecast.h"

enum class UsageLimit { Budget, Data, Time };

struct PeriodLimit {
  UsageLimit limit = UsageLimit::Budget;
  std::int64_t used = 0, allowed = 0;  // money units, bytes or seconds
  // What is left, shared over the days left with today counted, rounded down; 0 once used up.
  std::int64_t leftPerDay = 0;
  // The day the average daily use so far reaches the limit; only when the projection
  // to the period's end passes the limit and the limit is not reached yet.
  std::optional<CivilDay> runsOut;
  DataUnit unit = DataUnit::Megabytes;  // the data allowance's, for its texts
};

// The limits the settings set, in the order budget, data, time; the data allowance
// counts the bytes the settings choose. A limit beyond 64 bits counts as the largest
// number there is.
std::vector<PeriodLimit> MeasurePeriodLimits(const PeriodForecast& forecast, const BillingSettings& settings);

// An amount of the limit's kind as the window shows it: "12.50" (the locale's
// currency), "1.25 GB", "35 min".
std::string LimitAmountText(const PeriodLimit& limit, std::int64_t amount, const RegionalFormats& formats);
