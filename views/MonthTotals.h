#pragma once
// The months of the log, as the monthly summary and its graph show them.
#include <cstdint>
#include <optional>
#include <vector>

#include "costs/BillingPeriod.h"
#include "store/SessionRecord.h"
#include "types/Money.h"

struct MonthTotals {
  std::int16_t month = -1;  // 1 = January ... 12 = December: the month the period starts in
  BillingPeriod period;
  std::int64_t usageSeconds = 0;
  // Ten-thousandths, wide enough for any sum; empty while only empty costs were added.
  std::optional<Int128> commCost, servCost;
  std::int64_t transmitted = 0, received = 0;

  // Both costs; empty when both are empty.
  std::optional<Int128> CostSum() const;
};

// Groups the counted sessions (IsCounted) that have a start and an end by the billing period of their
// start (periods start on periodStartDay; on the 1st they are the calendar months),
// in log order: a new entry begins whenever that period changes. Months of two
// years are never one entry. Each entry's service costs include the flat monthly
// charge once. Empty when no session was counted.
std::vector<MonthTotals> GroupMonths(const SessionTable& table, Money servFlatMonthCharge, int periodStartDay = 1);

// Whether the entries start in more than one year, so that their labels need it.
bool SpansYears(const std::vector<MonthTotals>& months);

struct MonthlyAverages {
  std::int64_t usageSeconds = 0;  // whole seconds
  // An empty total counts as 0; nothing when an average lies beyond the range of money.
  std::optional<Money> commCost, servCost, costSum;
  std::int64_t transmitted = 0, received = 0;  // whole bytes
};
// Every average rounded to the nearest, halves to even; nothing for no months.
std::optional<MonthlyAverages> AverageMonths(const std::vector<MonthTotals>& months);

// The amount when it fits in money; nothing otherwise.
std::optional<Money> FitMoney(std::optional<Int128> units);
