/*
 * Turns a moment into the billing period that holds it by choosing the month the period starts in,
 * then finding the next period's first day and stepping back one. Every first day is worked out
 * from the start day the caller passes, so callers must pass the same one throughout.
 */
#include "costs/BillingPeriod.h"

#include <algorithm>

namespace {

CivilDay DayOf(DateTime t) {
  const CivilTime c = ToCivil(t);
  return CivilDay{c.year, c.month, c.day};
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// The period's first day in that month: the start day, or the month's last day
// when the month is shorter (so 31 is the last day of every month).
CivilDay FirstDay(int year, int month, int startDay) {
  // Lets callers step a month without caring about the year: month 0 of 2024 becomes December
  // 2023, month 13 January 2025.
  if (month < 1) return FirstDay(year - 1, month + 12, startDay);
  if (month > 12) return FirstDay(year + 1, month - 12, startDay);
  return CivilDay{year, month, std::min(startDay, DaysInMonth(year, month))};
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
  // With start day 31, 29 February 2024 opens its own period, while 28 February still belongs to
  // the one from 31 January.
  const int month = day.day >= FirstDay(day.year, day.month, startDay).day ? day.month : day.month - 1;
  return StartingOn(FirstDay(day.year, month, startDay), startDay);
}

BillingPeriod NextBillingPeriod(const BillingPeriod& period, int startDay) {
  return StartingOn(FirstDay(period.first.year, period.first.month + 1, startDay), startDay);
}

std::int64_t DaysIn(const BillingPeriod& period) {
  return DaysBetween(StartOfDay(period.first), StartOfDay(period.last)) + 1;
}

std::int64_t DaysBetween(DateTime from, DateTime to) { return DayNumber(to) - DayNumber(from); }
