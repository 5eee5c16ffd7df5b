#pragma once
// Section "Costs" of the settings store: the load at start-up with its version
// check, and the three groups of keys the settings dialogs save.
#include <vector>

#include "costs/CostSettings.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "settings/UnreadableSetting.h"

inline constexpr const char* kSettingsVersion = "1.70";

// Fills every field from the store; numbers are read by the stored-number rule, so
// a file written under any locale reads the same. A key that is absent gives its
// default; a text that is not a value of the field's kind leaves the field as it
// was and is given back, for the caller to tell the user. Day hours without a
// usable zone character get zone 1; a holiday that is no date is passed over, and
// a holidays' weekday outside 1 to 7 gives Sunday. When "sVersion" is not "1.70"
// and every value was read, the section is written afresh from what was loaded,
// as one batch.
std::vector<UnreadableSetting> LoadSettings(CostSettings& settings, SettingsStore& store,
                                            const RegionalFormats& formats);

// Each writes its keys as one batch, numbers with the locale's separator when it is
// a point or a comma and with a point otherwise; false when any of them could not be stored
// (the others are written all the same).
bool SaveCommSettings(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats);
bool SaveServSettings(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats);
bool SaveConnectTimeSetting(const CostSettings& settings, SettingsStore& store);
