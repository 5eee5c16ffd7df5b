#pragma once
// Every cost setting and the additional connect time. Fields carry the names of
// their keys in section "Costs" of the settings store.
#include <array>
#include <cstdint>
#include <string>

#include "costs/BillingSettings.h"
#include "costs/Holidays.h"
#include "types/Money.h"

// The rate zone (1, 2 or 3) of every hour of the week; day 1 is Sunday, 7 Saturday.
struct RateZoneTable {
  static constexpr int kHoursPerWeek = 168;
  // Hour h of day d is element (d - 1) * 24 + h, so the week's hours follow each other.
  std::array<std::int16_t, kHoursPerWeek> codes{};

  std::int16_t& At(int day, int hour) { return codes[static_cast<std::size_t>((day - 1) * 24 + hour)]; }
  std::int16_t At(int day, int hour) const { return codes[static_cast<std::size_t>((day - 1) * 24 + hour)]; }
  friend bool operator==(const RateZoneTable&, const RateZoneTable&) = default;
};

// An amount the service-costs dialog has formatted ("25.00", "0.0167"): that text is
// what is stored and shown again. An empty text stands for the amount's shortest form.
struct FormattedMoney {
  Money amount;
  std::string text;
  friend bool operator==(const FormattedMoney&, const FormattedMoney&) = default;
};

// Everything is zero, false or empty until the settings are loaded.
struct CostSettings {
  bool commCostsOn = false;
  Money commConnectCharge;
  std::array<Money, 4> commRates{};  // zones 1 to 3 per minute; element 0 is not used
  std::int16_t commRateDelayMinutes = 0;
  RateZoneTable commRateZones;
  Holidays holidays;  // none unless the user lists some
  bool servCostsOn = false;
  Money servConnectCharge;
  FormattedMoney servMinuteCharge;
  FormattedMoney servFlatMonthCharge;
  bool servRoundsUpToMinutes = false;
  Money servMegabyteCharge;
  std::int16_t additionalConnectSeconds = 0;
  BillingSettings billing;  // section "Billing"

  friend bool operator==(const CostSettings&, const CostSettings&) = default;
};
