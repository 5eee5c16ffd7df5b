/*
 * Finds the separator a stored number was written with, then leaves the parsing to the regional
 * functions with that separator.
 */
#include "settings/StoredNumber.h"

#include "settings/RegionalNumber.h"
#include "types/DecimalText.h"

std::optional<std::string> StoredNumberSeparator(std::string_view text, std::string_view localeSeparator) {
  // The first separator that splits the text wins: under a comma locale "1.5" fails with the comma
  // and is read with the point. An empty locale separator is passed over.
  for (const std::string_view separator : {localeSeparator, std::string_view("."), std::string_view(",")})
    if (!separator.empty() && SplitDecimal(text, separator)) return std::string(separator);
  return std::nullopt;
}

std::string StoredWritingSeparator(std::string_view localeSeparator) { return localeSeparator == "," ? "," : "."; }

std::optional<Money> ParseStoredMoney(std::string_view text, std::string_view localeSeparator) {
  const auto separator = StoredNumberSeparator(text, localeSeparator);
  if (!separator) return std::nullopt;
  return ParseRegionalMoney(text, *separator);
}

std::optional<std::int16_t> ParseStoredInt16(std::string_view text, std::string_view localeSeparator) {
  const auto separator = StoredNumberSeparator(text, localeSeparator);
  if (!separator) return std::nullopt;
  return ParseRegionalInt16(text, *separator);
}
