#pragma once
// The remembered period of the log view, section "Sel" of the settings store.
#include <string>
#include <string_view>

#include "platform/RegionalFormats.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

struct SelectionSettings {
  bool periodShownAtExit = false;
  std::string fromText;
  std::string toText;
  bool toEndOfLog = false;
  friend bool operator==(const SelectionSettings&, const SelectionSettings&) = default;
};

// Absent keys give their defaults; a stored flag that is no flag counts as false.
SelectionSettings LoadSelection(SettingsStore& store, const RegionalFormats& formats);
// Writes the four keys as one batch; false when they could not be stored.
bool SaveSelection(SettingsStore& store, const SelectionSettings& settings);

// True when from is a date and either toEnd is set or to is a date on the same
// day as from or later.
bool ValidatePeriod(std::string_view from, std::string_view to, bool toEnd, const RegionalFormats& formats);
