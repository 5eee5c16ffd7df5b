#pragma once
// Numbers as the settings file holds them, so that a file written under one
// locale gives the same amounts under any other (a cron job runs under "C").
// A number has at most one decimal separator: the locale's, a point or a comma.
// The program never writes digit grouping, so "1,234" is 1.234 under every
// locale, and a text with both a point and a comma ("1.234,5") is no number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "types/Money.h"

// The separator the text reads with, tried in the order locale, point, comma;
// nothing when the text is no number under any of them.
std::optional<std::string> StoredNumberSeparator(std::string_view text, std::string_view localeSeparator);

// The separator the program writes: the locale's when it is a point or a comma,
// which every locale reads back, else a point.
std::string StoredWritingSeparator(std::string_view localeSeparator);

std::optional<Money> ParseStoredMoney(std::string_view text, std::string_view localeSeparator);
std::optional<std::int16_t> ParseStoredInt16(std::string_view text, std::string_view localeSeparator);
