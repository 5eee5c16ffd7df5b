#pragma once
// The values of the service-costs dialog as texts, their check, and their take
// into the settings when the user confirms.
#include <optional>
#include <string>
#include <string_view>

#include "costs/CostSettings.h"
#include "settings/ServiceCostConversions.h"

struct ServCostsBoxTexts {
  bool servEnabledBox = false;
  std::string servConnectBox;
  std::string servPeriodBox;
  ServPeriod servPeriodList = ServPeriod::Minute;
  std::string servFlatBox;
  FlatPeriod servFlatList = FlatPeriod::Month;
  std::string servDataBox;
  bool wholeMinuteOption = true;  // exactOption otherwise
  friend bool operator==(const ServCostsBoxTexts&, const ServCostsBoxTexts&) = default;
};

enum class ServField { Connect, Period, Flat, Data };

// The settings as the dialog shows them: per minute and per month, in their stored texts.
ServCostsBoxTexts ServCostsBoxTextsOf(const CostSettings& settings, std::string_view separator);

// Checks the four amount boxes in order; an empty box becomes "0" in the form as it
// is checked. At the first box that is no amount (or whose conversion leaves the
// range of money) nothing is taken and that box is given back. Otherwise every
// value is taken, the time and flat charges converted per minute and per month.
// A per-minute or per-month text left as it was shown, with "Minute" or "Month"
// still chosen, keeps the stored amount as it is.
std::optional<ServField> TakeServCosts(ServCostsBoxTexts& form, CostSettings& settings, std::string_view separator);
