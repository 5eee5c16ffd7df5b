#pragma once
// How a month or billing period of the summary is named in the grid and the graph.
#include <string>

#include "costs/BillingPeriod.h"
#include "platform/RegionalFormats.h"

// Periods from the 1st are months: "January", or "January 1999" with the year.
// Others show their days: "15 Jan - 14 Feb", or "15 Dec 1998 - 14 Jan 1999".
std::string PeriodLabel(const BillingPeriod& period, bool withYear, const RegionalFormats& formats);

// The shorter label under a period's bars: the month's name, full or abbreviated;
// periods that do not start on the 1st by their first day ("15 Jan"); with the
// year always the short form of the month the period starts in ("Jan '99").
std::string GraphPeriodLabel(const BillingPeriod& period, bool withYear, bool abbreviated,
                             const RegionalFormats& formats);
