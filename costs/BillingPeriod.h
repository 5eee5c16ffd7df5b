#pragma once
// Billing periods: from a day of one month to the day before it in the next.
#include <compare>
#include <cstdint>

#include "types/DateTime.h"

struct CivilDay {
  int year = 1899, month = 12, day = 30;
  friend auto operator<=>(const CivilDay&, const CivilDay&) = default;
};

struct BillingPeriod {
  CivilDay first, last;  // both days belong to the period
  friend bool operator==(const BillingPeriod&, const BillingPeriod&) = default;
};

// The period that holds t when periods start on startDay (1 to 31) of every month;
// in a month without that day the period starts on the month's last day.
BillingPeriod BillingPeriodOf(DateTime t, int startDay);
// The period right after this one.
BillingPeriod NextBillingPeriod(const BillingPeriod& period, int startDay);
// Midnight at the start of the day.
DateTime StartOfDay(const CivilDay& day);
// Whole days from the first day's start to the last day's end.
std::int64_t DaysIn(const BillingPeriod& period);
// Calendar days from the start of from's day to the start of to's day.
std::int64_t DaysBetween(DateTime from, DateTime to);
