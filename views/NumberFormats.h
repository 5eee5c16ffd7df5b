#pragma once
#include <cstdint>
#include <string>

#include "platform/RegionalFormats.h"

// value with exactly `decimals` decimals and at least one integer digit, halves to
// even, with the regional decimal separator ("0.0" and "#0.0" formats).
std::string FormatFixed(double value, int decimals, const RegionalFormats& formats);

// "1000 byte", "1.0 Kb", "1.0 Mb": decimal kilo and mega, the unit in the user's language.
std::string FormatByteCount(std::int64_t n, const RegionalFormats& formats);

// The whole minutes of seconds with their unit, in the user's language: "20 min".
std::string FormatMinutes(std::int64_t seconds);
