#include "costs/BillingPeriod.h"

namespace {

CivilDay DayOf(DateTime t) {
  const CivilTime c = ToCivil(t);
  return CivilDay{c.year, c.month, c.day};
}

CivilDay FirstDay(int year, int month, int startDay) {
  if (month < 1) return CivilDay{year - 1, month + 12, startDay};
  if (month > 12) return CivilDay{year + 1, month - 12, startDay};
  return CivilDay{year, month, startDay};
}

BillingPeriod StartingOn(const CivilDay& first, int startDay) {
  const CivilDay next = FirstDay(first.year, first.month + 1, startDay);
  return BillingPeriod{first, DayOf(DateTime{StartOfDay(next).seconds - kSecondsPerDay})};
}

}  // namespace

DateTime StartOfDay(const CivilDay& day) {
  return MakeDateTime(day.year, day.month, day.day, 0, 0, 0).value_or(DateTime{});
}

BillingPeriod BillingPeriodOf(DateTime t, int startDay) {
  const CivilDay day = DayOf(t);
  const int month = day.day >= startDay ? day.month : day.month - 1;
  return StartingOn(FirstDay(day.year, month, startDay), startDay);
}

BillingPeriod NextBillingPeriod(const BillingPeriod& period, int startDay) {
  return StartingOn(FirstDay(period.first.year, period.first.month + 1, startDay), startDay);
}

std::int64_t DaysIn(const BillingPeriod& period) {
  return DaysBetween(StartOfDay(period.first), StartOfDay(period.last)) + 1;
}

std::int64_t DaysBetween(DateTime from, DateTime to) { return DayNumber(to) - DayNumber(from); }
