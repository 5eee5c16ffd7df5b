#pragma once
// A stored setting whose text no rule reads, named as the user knows it, so that
// a broken value is told instead of silently counting as nothing.
#include <string>
#include <vector>

struct UnreadableSetting {
  std::string name;     // "Communication costs: rate of zone 1", in the user's language
  std::string section;  // "Costs"
  std::string key;      // "vCommRate1"
  std::string text;     // as stored

  friend bool operator==(const UnreadableSetting&, const UnreadableSetting&) = default;
};

// One line a setting, naming it, its key and its text, then what the program does.
std::string UnreadableSettingsMessage(const std::vector<UnreadableSetting>& settings);
