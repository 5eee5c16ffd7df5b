#pragma once
// The values of the communication-costs dialog as texts, and their take into the
// settings when the user confirms.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "costs/CostSettings.h"
#include "costs/Holidays.h"
#include "costs/RateTable.h"
#include "platform/Translation.h"

struct CommCostsBoxTexts {
  bool enabledBox = false;
  std::string connectChargeBox;
  std::array<std::string, 3> rateBoxes;  // zones 1 to 3
  std::string delayBox;
  Holidays holidays;           // the list as edited
  std::string holidayDateBox;  // a date typed but not yet added to the list
  friend bool operator==(const CommCostsBoxTexts&, const CommCostsBoxTexts&) = default;
};

enum class CommField { ComCon, Delay, Rate1, Rate2, Rate3, HolidayDate };

// Shown through Tr("Settings", kNotAHoliday).
inline constexpr const char* kNotAHoliday = TR_NOOP(
    "Settings",
    "The holiday Date box holds no date that exists.\rType the holiday as YYYY-MM-DD, such as 2024-12-25, or as "
    "MM-DD for every year, such as 12-25.");

// The settings as the dialog shows them: amounts in their shortest regional form.
CommCostsBoxTexts CommCostsBoxTextsOf(const CostSettings& settings, std::string_view separator);

// Every hour of the week into the table, while it does not draw yet.
void LoadRateTable(RateTable& rates, const RateZoneTable& table);

// The day of a holiday typed into the dialog; nothing when it is no date that exists.
std::optional<std::int64_t> HolidayOf(std::string_view text);
// Adds a typed holiday: a date, or "MM-DD" for every year; false when it is neither.
bool AddTypedHoliday(Holidays& holidays, std::string_view text);

// A holiday date typed but not added that is no date stops the take before
// anything is taken. Then takes, in this order, the flag, the charge per
// connection, the delay, the three rates, the zone table and the holidays (with
// the typed date). The first text that is no number of its kind stops the take
// and is given back; what was taken before it stays taken.
std::optional<CommField> TakeCommCosts(const CommCostsBoxTexts& form, const RateTable& rates, CostSettings& settings,
                                       std::string_view separator);
