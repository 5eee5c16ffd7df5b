#pragma once
// Warnings when a billing period's budget or allowances are 80 % or 100 % used, or
// when at the period's rate so far one would run out before the period ends: each
// threshold of each limit value, and the running out, is told once a period, and
// what was told is kept in section "State" of the settings store, so a restart does
// not tell it again.
#include <cstdint>
#include <string>
#include <vector>

#include "costs/BillingSettings.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "views/PeriodForecast.h"
#include "views/PeriodLimits.h"

enum class WarningLevel { None, Near, Reached };  // below 80 %, 80 % or more, 100 % or more

inline constexpr int kNearPercent = 80;

struct LimitUse : PeriodLimit {
  WarningLevel level = WarningLevel::None;
  int percent = 0;  // rounded down
};

// The limits the settings set, with what the period has used of each.
std::vector<LimitUse> MeasureLimits(const PeriodForecast& forecast, const BillingSettings& settings);
// The highest level of them all.
WarningLevel HighestLevel(const std::vector<LimitUse>& uses);

// Which thresholds were told in which period.
struct ToldWarnings {
  std::string period;  // the first day of the period, "YYYY-MM-DD"
  // "Budget80:900000", "Data100:500000000", "TimeRunsOut:6000": threshold and the
  // limit's value in money units, bytes or seconds; an older version wrote them
  // without the value.
  std::vector<std::string> told;
  friend bool operator==(const ToldWarnings&, const ToldWarnings&) = default;
};
// Nothing told when the keys are absent.
ToldWarnings LoadToldWarnings(SettingsStore& store);
bool SaveToldWarnings(const ToldWarnings& told, SettingsStore& store);

// The messages not yet told for this period: for each limit the highest threshold
// reached (the lower one counts as told with it), then the day it runs out at this
// rate. told is moved to this period and gains them.
std::vector<std::string> NewWarnings(const std::vector<LimitUse>& uses, const BillingPeriod& period, ToldWarnings& told,
                                     const RegionalFormats& formats);

// The short text of the indicator: the most used limit and its percentage
// ("Budget 85 %"); empty below 80 %.
std::string WarningIndicatorText(const std::vector<LimitUse>& uses);
