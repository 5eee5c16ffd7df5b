#pragma once
// The values of the communication-costs dialog as texts, and their take into the
// settings when the user confirms.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "costs/CostSettings.h"
#include "costs/RateTable.h"

struct CommCostsForm {
  bool enabledBox = false;
  std::string connectChargeBox;
  std::array<std::string, 3> rateBoxes;  // zones 1 to 3
  std::string delayBox;
  friend bool operator==(const CommCostsForm&, const CommCostsForm&) = default;
};

enum class CommField { ComCon, Delay, Rate1, Rate2, Rate3 };

// The settings as the dialog shows them: amounts in their shortest regional form.
CommCostsForm CommCostsFormOf(const CostSettings& settings, std::string_view separator);

// Every hour of the week into the table, while it does not draw yet.
void LoadRateTable(RateTable& rates, const RateZoneTable& table);

// Takes, in this order, the flag, the charge per connection, the delay, the three
// rates and the zone table. The first text that is no number of its kind stops
// the take and is given back; what was taken before it stays taken.
std::optional<CommField> TakeCommCosts(const CommCostsForm& form, const RateTable& rates, CostSettings& settings,
                                       std::string_view separator);
