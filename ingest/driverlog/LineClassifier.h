#pragma once
// Turns one driver-log line into a date-time, an event code and a value.
#include <cstdint>
#include <optional>
#include <string_view>

#include "types/DateTime.h"
#include "types/EventCodes.h"

// The text after the first "-" at position 24 or later (the whole line when there
// is none), without leading and trailing spaces.
std::string_view GetLineMessage(std::string_view line);

// The time stamp read month-day-year from fixed positions, hundredths dropped.
// Nothing when a field is not a number or the date or time does not exist.
std::optional<DateTime> ParseLineTime(std::string_view line);

// The event code of a message in dialect 1 or 2; EV_NONE when not recognised.
std::int16_t ClassifyLine(std::string_view message, int dialect);

// The last run of decimal digits; 0 when there is none or it exceeds 32 bits.
std::int32_t ParseDecimalValue(std::string_view text);

// The hexadecimal word after the last space (a final "." dropped) as 32 bits;
// 0 when that word is not 1 to 8 hexadecimal digits.
std::int32_t ParseHexValue(std::string_view text);
