#pragma once
// Numbers in the user's regional format, as settings are stored and dialogs take
// them: blanks, an optional sign, digits, and optionally the locale's decimal
// separator and more digits, then blanks. No digit grouping, no exponent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "types/Money.h"

// Nothing when the text is no such number or the amount lies beyond the range of
// money. Decimals past the fourth round the amount, halves to even.
std::optional<Money> ParseRegionalMoney(std::string_view text, std::string_view decimalSeparator);

// A fraction rounds to the nearest integer, halves to even. Nothing when the text is
// no number or the result lies outside -32768 to 32767.
std::optional<std::int16_t> ParseRegionalInt16(std::string_view text, std::string_view decimalSeparator);

// Whether the text is a number other than zero; nothing when it is no number.
std::optional<bool> IsNonZeroRegionalNumber(std::string_view text, std::string_view decimalSeparator);

// The shortest form: "0", "0.5", "1.2345", "-3", with the locale's separator.
std::string FormatRegionalMoney(Money amount, std::string_view decimalSeparator);
