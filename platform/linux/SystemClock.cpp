/*
 * Turns the current time into local calendar fields, capping a leap second's 60 at 59; failure
 * gives DateTime{}.
 */
#include "platform/linux/SystemClock.h"

#include <ctime>

DateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return DateTime{};
  return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59))
      .value_or(DateTime{});
}
