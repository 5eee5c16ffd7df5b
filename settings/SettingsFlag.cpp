/*
 * Reads a flag by trying the two words first and the number rule last, so "-1" is true and "0" is
 * false, and writes it back as one of the words.
 */
#include "settings/SettingsFlag.h"

#include "settings/RegionalNumber.h"

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result does not depend on the program's locale as tolower()
    // would.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<bool> ParseSettingsFlag(std::string_view text, std::string_view decimalSeparator) {
  const std::string_view word = TrimBlanks(text);
  if (EqualsIgnoringCase(word, "true")) return true;
  if (EqualsIgnoringCase(word, "false")) return false;
  return IsNonZeroRegionalNumber(word, decimalSeparator);
}

std::string FormatSettingsFlag(bool flag) { return flag ? "True" : "False"; }
