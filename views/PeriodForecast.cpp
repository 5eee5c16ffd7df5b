/*
 * Sums the sessions of the billing period that holds now, projects the sums to the period's end
 * and turns the result into texts. ForecastPeriod sets the period and its day counts first,
 * because AddToForecast picks sessions by that period and the projections divide by the elapsed
 * days. The flat charge is kept apart from the session costs all the way, so that it is never
 * multiplied by days. ShowForecast only reads the finished forecast and gets the amounts left per
 * day from MeasurePeriodLimits.
 */
#include "views/PeriodForecast.h"

#include "platform/Translation.h"
#include "views/NumberFormats.h"
#include "views/PeriodLimits.h"

namespace {

// value / elapsed * days, rounded once, halves to even.
std::int64_t Project(std::int64_t value, std::int64_t days, std::int64_t elapsed) {
  // A forecast whose days were not filled in has 0 elapsed days; its value is returned unprojected
  // instead of dividing by zero.
  if (elapsed <= 0) return value;
  // Multiplying first keeps the fraction: 100 in 3 of 30 days gives 1000, where a rounded daily 33
  // would give 990. The product is taken in 128 bits because bytes times days may pass 64.
  return DivideRoundHalfEven(Int128{value} * days, elapsed);
}

}  // namespace

std::int64_t PeriodForecast::ProjectedSeconds() const { return Project(usageSeconds, daysInPeriod, daysElapsed); }

std::int64_t PeriodForecast::ProjectedBytes(std::int64_t bytesSoFar) const {
  return Project(bytesSoFar, daysInPeriod, daysElapsed);
}

Money PeriodForecast::ProjectedCost() const {
  // Only the session costs grow with the days: 300 units in 10 of 30 days and a flat charge of 500
  // give 900 + 500 = 1400.
  return Money{Project(sessionCosts.units, daysInPeriod, daysElapsed) + flatCharge.units};
}

PeriodForecast ForecastPeriod(const SessionTable& table, const CostSettings& settings, DateTime now) {
  PeriodForecast f;
  f.period = BillingPeriodOf(now, settings.billing.periodStartDay);
  f.billing = settings.billing;
  const DateTime start = StartOfDay(f.period.first);
  f.daysInPeriod = DaysIn(f.period);
  f.daysElapsed = DaysBetween(start, now) + 1;
  f.daysLeft = f.daysInPeriod - f.daysElapsed;
  f.flatCharge = settings.servFlatMonthCharge.amount;
  AddToForecast(f, table, now);
  return f;
}

// Adds to the sums already in f, so further rows can follow, but passing the same rows twice
// counts them twice.
void AddToForecast(PeriodForecast& f, const SessionTable& rows, DateTime now) {
  const DateTime start = StartOfDay(f.period.first);
  for (const SessionRecord& r : rows) {
    // A session belongs to the period by its start alone: one begun before the first day is left
    // out whole, even if it ran on into the period. Sessions without an end are skipped too.
    if (!r.startTime || !r.endTime || !IsCounted(r) || *r.startTime < start || *r.startTime > now) continue;
    f.usageSeconds += r.lengthSeconds;
    f.transmitted += r.transmitted;
    f.received += r.received;
    // A session without a cost still counts with its time and bytes.
    if (r.commCost) f.sessionCosts.units += r.commCost->units;
    if (r.servCost) f.sessionCosts.units += r.servCost->units;
  }
}

std::string MegabytesText(std::int64_t bytes, const RegionalFormats& formats) {
  return UnitAmountText(bytes, DataUnit::Megabytes, formats.DecimalSeparator());
}

ForecastTexts ShowForecast(const PeriodForecast& f, const RegionalFormats& formats) {
  ForecastTexts t;
  t.period = formats.ShortDate(StartOfDay(f.period.first)) + " - " + formats.ShortDate(StartOfDay(f.period.last));
  t.usageMinutes = FormatMinutes(f.usageSeconds);
  const auto data = [&](std::int64_t bytes) {
    return UnitAmountText(bytes, f.billing.dataAllowanceUnit, formats.DecimalSeparator());
  };
  t.megabytes = data(f.transmitted + f.received);
  t.costs = formats.Currency(f.CostSoFar());
  t.projectedMinutes = FormatMinutes(f.ProjectedSeconds());
  t.projectedMegabytes = data(f.ProjectedBytes(f.transmitted + f.received));
  t.projectedCosts = formats.Currency(f.ProjectedCost());
  t.daysLeft = std::to_string(f.daysLeft);
  // MeasurePeriodLimits returns only the limits that are set and above zero, so this text stays
  // for the others.
  t.minutesLeftPerDay = t.dataLeftPerDay = t.budgetLeftPerDay = Tr("Statistics", "no limit");
  for (const PeriodLimit& l : MeasurePeriodLimits(f, f.billing)) {
    std::string& text = l.limit == UsageLimit::Budget ? t.budgetLeftPerDay
                        : l.limit == UsageLimit::Data ? t.dataLeftPerDay
                                                      : t.minutesLeftPerDay;
    text = LimitAmountText(l, l.leftPerDay, formats);
  }
  return t;
}
