/*
 * Folds the log into one running total per billing period, then averages those totals. GroupMonths
 * walks the table once and adds each session to its last entry; SpansYears and AverageMonths work
 * on the finished list. Sums are kept in 128 bits and narrowed to money only at the end, by
 * AverageMoney or FitMoney, which give nothing when the amount does not fit.
 */
#include "views/MonthTotals.h"

#include <limits>

#include "types/ByteCount.h"

namespace {
// An empty cost leaves the total untouched, so a total turns from empty into a number, even 0,
// only when a cost that is present is added.
std::optional<Int128> Add(std::optional<Int128> total, const std::optional<Money>& cost) {
  if (!cost) return total;
  return total.value_or(0) + cost->units;
}

// An average of amounts, halves to even; nothing when it does not fit in money.
std::optional<Money> AverageMoney(Int128 total, Int128 n) {
  const Int128 q = total / n;
  // The division truncates and rounding may still move the result one step away from zero, so the
  // two end values are refused as well.
  if (q >= std::numeric_limits<std::int64_t>::max() || q <= std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  return Money{DivideRoundHalfEven(total, n)};
}
}  // namespace

std::optional<Int128> MonthTotals::CostSum() const {
  if (!commCost && !servCost) return std::nullopt;
  return commCost.value_or(0) + servCost.value_or(0);
}

std::vector<MonthTotals> GroupMonths(const SessionTable& table, Money servFlatMonthCharge, int periodStartDay) {
  std::vector<MonthTotals> months;
  for (const SessionRecord& r : table) {
    if (!r.startTime || !r.endTime || !IsCounted(r)) continue;
    const BillingPeriod period = BillingPeriodOf(*r.startTime, periodStartDay);
    // Only the last entry is compared, so sessions in the order of periods A, B, A would give
    // three entries.
    if (months.empty() || months.back().period != period) months.emplace_back();
    MonthTotals& current = months.back();
    current.period = period;
    current.month = static_cast<std::int16_t>(period.first.month);
    current.usageSeconds += r.lengthSeconds;
    current.commCost = Add(current.commCost, r.commCost);
    current.servCost = Add(current.servCost, r.servCost);
    current.transmitted = AddByteCounts(current.transmitted, r.transmitted);
    current.received = AddByteCounts(current.received, r.received);
  }
  // Every month carries the flat charge, whether service costs are switched on or not.
  for (MonthTotals& m : months) m.servCost = m.servCost.value_or(0) + servFlatMonthCharge.units;
  return months;
}

bool SpansYears(const std::vector<MonthTotals>& months) {
  for (const MonthTotals& m : months)
    if (m.period.first.year != months.front().period.first.year) return true;
  return false;
}

std::optional<MonthlyAverages> AverageMonths(const std::vector<MonthTotals>& months) {
  if (months.empty()) return std::nullopt;
  Int128 seconds = 0, comm = 0, serv = 0, transmitted = 0, received = 0;
  for (const MonthTotals& m : months) {
    seconds += m.usageSeconds;
    // A month without a cost still counts in the divisor: 10, empty and 20 average to 10.
    comm += m.commCost.value_or(0);
    serv += m.servCost.value_or(0);
    transmitted += m.transmitted;
    received += m.received;
  }
  const Int128 n = static_cast<Int128>(months.size());
  MonthlyAverages a;
  // Each average lies within the range of the month values, so the whole numbers fit in 64 bits.
  a.usageSeconds = DivideRoundHalfEven(seconds, n);
  a.commCost = AverageMoney(comm, n);
  a.servCost = AverageMoney(serv, n);
  // Averaged from the unrounded totals: 1 and 1 over two months would each round to 0, but
  // together they average 1.
  a.costSum = AverageMoney(comm + serv, n);
  a.transmitted = DivideRoundHalfEven(transmitted, n);
  a.received = DivideRoundHalfEven(received, n);
  return a;
}

std::optional<Money> FitMoney(std::optional<Int128> units) {
  if (!units || *units > std::numeric_limits<std::int64_t>::max() || *units < std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  return Money{static_cast<std::int64_t>(*units)};
}
