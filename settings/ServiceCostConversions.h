#pragma once
// The service-costs dialog lets the time charge be given per second, minute or
// hour and the flat charge per week, month or year; the settings hold them per
// minute and per month, as the text the dialog formats.
#include <optional>
#include <string>
#include <string_view>

#include "costs/CostSettings.h"
#include "types/Money.h"

// List positions of servPeriodList and servFlatList.
enum class ServPeriod { Second = 0, Minute = 1, Hour = 2 };
enum class FlatPeriod { Week = 0, Month = 1, Year = 2 };

// The amount rounded to maxDecimals (halves to even) and written with at least one
// digit before the separator and minDecimals to maxDecimals decimals: "#0.00#" is
// (2, 3), "#0.00##" is (2, 4); maxDecimals is at most 4, the decimals of money. No
// digit grouping. Nothing beyond the range of money.
std::optional<FormattedMoney> FormatDecimalPattern(Money amount, int minDecimals, int maxDecimals,
                                                   std::string_view separator);

// Per minute: a second's charge times 60 and a minute's as "#0.00#", an hour's
// divided by 60 as "#0.00##". Nothing when the result lies beyond the range of money.
std::optional<FormattedMoney> PerMinuteAmount(Money amount, ServPeriod period, std::string_view separator);

// Per month, as "#0.00#": a week's charge times 4, a year's divided by 12.
// Nothing when the result lies beyond the range of money.
std::optional<FormattedMoney> PerMonthAmount(Money amount, FlatPeriod period, std::string_view separator);
