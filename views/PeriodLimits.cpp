#include "views/PeriodLimits.h"

#include <algorithm>
#include <limits>

#include "views/NumberFormats.h"

namespace {

// The allowance in bytes or seconds; one beyond what a period can use counts as
// the largest number there is, instead of wrapping round to nonsense.
std::int64_t Scaled(std::int64_t amount, std::int64_t unit) {
  const Int128 v = Int128{amount} * unit;
  return v > std::numeric_limits<std::int64_t>::max() ? std::numeric_limits<std::int64_t>::max()
                                                      : static_cast<std::int64_t>(v);
}

CivilDay DayAfter(const CivilDay& first, std::int64_t days) {
  const CivilTime c = ToCivil(DateTime{StartOfDay(first).seconds + days * kSecondsPerDay});
  return CivilDay{c.year, c.month, c.day};
}

// base is what the period costs whatever is used (the flat charge, once), variable
// what its days have used so far. The run-out rule: the average daily use so far,
// variable / elapsed, goes on every day; the limit runs out on day d of the period,
// the first whose end brings base + variable / elapsed * d to the limit. It is told
// only when that day lies within the period, which is when the forecast's (unrounded)
// projection to the end passes the limit, and after today, the limit not yet reached.
PeriodLimit Look(UsageLimit limit, std::int64_t base, std::int64_t variable, std::int64_t allowed,
                 const PeriodForecast& f) {
  PeriodLimit l;
  l.limit = limit;
  l.used = base + variable;
  l.allowed = allowed;
  const Int128 left = std::max<Int128>(Int128{allowed} - l.used, 0);
  l.leftPerDay = static_cast<std::int64_t>(left / std::max<std::int64_t>(f.daysLeft + 1, 1));
  const Int128 toVariable = Int128{allowed} - base;  // what the daily use may take
  const std::int64_t elapsed = std::max<std::int64_t>(f.daysElapsed, 1);
  if (l.used < allowed && variable > 0 && Int128{variable} * f.daysInPeriod > toVariable * elapsed) {
    const Int128 day = (toVariable * elapsed + variable - 1) / variable;  // rounded up
    l.runsOut = DayAfter(f.period.first, static_cast<std::int64_t>(day) - 1);
  }
  return l;
}

}  // namespace

std::vector<PeriodLimit> MeasurePeriodLimits(const PeriodForecast& f, const BillingSettings& settings) {
  std::vector<PeriodLimit> limits;
  if (settings.budget && settings.budget->units > 0)
    limits.push_back(Look(UsageLimit::Budget, f.flatCharge.units, f.sessionCosts.units, settings.budget->units, f));
  if (settings.dataAllowanceBytes && *settings.dataAllowanceBytes > 0) {
    const std::int64_t bytes = settings.allowanceBytes == AllowanceBytes::Sent       ? f.transmitted
                               : settings.allowanceBytes == AllowanceBytes::Received ? f.received
                                                                                     : f.transmitted + f.received;
    limits.push_back(Look(UsageLimit::Data, 0, bytes, *settings.dataAllowanceBytes, f));
    limits.back().unit = settings.dataAllowanceUnit;
  }
  if (settings.timeAllowanceMinutes && *settings.timeAllowanceMinutes > 0)
    limits.push_back(Look(UsageLimit::Time, 0, f.usageSeconds, Scaled(*settings.timeAllowanceMinutes, 60), f));
  return limits;
}

std::string LimitAmountText(const PeriodLimit& limit, std::int64_t amount, const RegionalFormats& formats) {
  switch (limit.limit) {
    case UsageLimit::Budget: return formats.Currency(Money{amount});
    case UsageLimit::Data: return UnitAmountText(amount, limit.unit, formats.DecimalSeparator());
    case UsageLimit::Time: break;
  }
  return FormatMinutes(amount);
}
