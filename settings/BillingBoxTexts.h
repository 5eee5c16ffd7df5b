#pragma once
// The billing settings as the options dialog shows and takes them. An empty box,
// or 0, means no limit.
#include <optional>
#include <string>
#include <string_view>

#include "costs/BillingSettings.h"
#include "platform/Translation.h"

struct BillingBoxTexts {
  std::string periodStartDay, budget, dataAllowance, timeAllowanceMinutes;
  AllowanceBytes allowanceBytes = AllowanceBytes::Both;
  DataUnit dataAllowanceUnit = DataUnit::Megabytes;  // the unit of the data allowance's text
};

enum class BillingBox { PeriodStartDay, Budget, DataAllowance, TimeAllowance };

// The messages on a box that is not valid, shown through Tr("Settings", ...).
// The word the period's first day box takes for the month's last day.
//: One lower-case word without spaces: the user types it into the box.
inline constexpr const char* kLastDayWord = TR_NOOP("Settings", "last");
inline constexpr const char* kStartDayNotValid =
    TR_NOOP("Settings", "The billing period starts on a day from 1 to 31, or on \"last\", the month's last day.");
inline constexpr const char* kBudgetNotValid =
    TR_NOOP("Settings", "The budget is an amount of money, 0 or more. Leave the box empty for no budget.");
// One message a unit, with the most whole units that can be counted.
inline constexpr const char* kDataAllowanceNotValid =
    TR_NOOP("Settings",
            "The data allowance is an amount of megabytes (MB) from 0 to 9223372036854. Leave the box empty for no "
            "allowance.");
inline constexpr const char* kGigabytesNotValid =
    TR_NOOP("Settings",
            "The data allowance is an amount of gigabytes (GB) from 0 to 9223372036. Leave the box empty for no "
            "allowance.");
inline constexpr const char* kMebibytesNotValid =
    TR_NOOP("Settings",
            "The data allowance is an amount of mebibytes (MiB) from 0 to 8796093022207. Leave the box empty for no "
            "allowance.");
inline constexpr const char* kGibibytesNotValid =
    TR_NOOP("Settings",
            "The data allowance is an amount of gibibytes (GiB) from 0 to 8589934591. Leave the box empty for no "
            "allowance.");
const char* DataAllowanceNotValid(DataUnit unit);
inline constexpr const char* kTimeAllowanceNotValid =
    TR_NOOP("Settings",
            "The time allowance is a whole number of minutes from 0 to 153722867280912930. Leave the box empty for no "
            "allowance.");

BillingBoxTexts BillingBoxTextsOf(const BillingSettings& settings, std::string_view decimalSeparator);

struct BillingTake {
  std::optional<BillingSettings> settings;  // nothing when a box is not valid
  BillingBox invalidBox = BillingBox::PeriodStartDay;
  const char* message = "";  // one of the constants above, to show through Tr("Settings", message)
};
// Every box is checked before anything is taken, so a bad one changes nothing.
BillingTake TakeBillingTexts(const BillingBoxTexts& texts, std::string_view decimalSeparator);

// A whole number 0 or more with blanks around it; nothing otherwise.
std::optional<std::int64_t> ParseCount(std::string_view text);
