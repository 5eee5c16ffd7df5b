#pragma once
// The billing period under way: what it has used so far and where it is heading.
#include <cstdint>
#include <optional>
#include <string>

#include "costs/BillingPeriod.h"
#include "costs/BillingSettings.h"
#include "costs/CostSettings.h"
#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"

struct PeriodForecast {
  BillingPeriod period;
  BillingSettings billing;  // the limits the period is measured against, and the data unit
  std::int64_t daysInPeriod = 0;
  std::int64_t daysElapsed = 0;  // today counts as elapsed
  std::int64_t daysLeft = 0;     // the days after today
  // The counted sessions (IsCounted) that started in the period up to now.
  std::int64_t usageSeconds = 0;
  std::int64_t transmitted = 0, received = 0;
  Money sessionCosts;  // communication and service costs of those sessions
  Money flatCharge;    // the flat monthly charge, once a period
  Money CostSoFar() const { return Money{sessionCosts.units + flatCharge.units}; }

  // The daily average so far over every day of the period; the flat charge once.
  std::int64_t ProjectedSeconds() const;
  std::int64_t ProjectedBytes(std::int64_t bytesSoFar) const;
  Money ProjectedCost() const;
};

// The period that holds now, with periods starting on the settings' day.
PeriodForecast ForecastPeriod(const SessionTable& table, const CostSettings& settings, DateTime now);
// Adds the counted sessions of rows that started in the forecast's period up to now.
void AddToForecast(PeriodForecast& forecast, const SessionTable& rows, DateTime now);

// Decimal megabytes (1,000,000 bytes), one decimal, the locale's separator.
std::string MegabytesText(std::int64_t bytes, const RegionalFormats& formats);

// The texts of the statistics page's section on the billing period. Data is in the
// allowance's unit; what is left per day of a limit not set reads "no limit".
struct ForecastTexts {
  std::string period;
  std::string usageMinutes, megabytes, costs;
  std::string projectedMinutes, projectedMegabytes, projectedCosts;
  std::string daysLeft;
  std::string minutesLeftPerDay, dataLeftPerDay, budgetLeftPerDay;
  friend bool operator==(const ForecastTexts&, const ForecastTexts&) = default;
};
ForecastTexts ShowForecast(const PeriodForecast& forecast, const RegionalFormats& formats);
