#pragma once
// Flags as the settings store keeps them.
#include <optional>
#include <string>
#include <string_view>

// "True" or "False" in any letter case, or a number in the regional format, where
// any number but zero is true. Nothing for any other text.
std::optional<bool> ParseSettingsFlag(std::string_view text, std::string_view decimalSeparator);

// "True" or "False".
std::string FormatSettingsFlag(bool flag);
