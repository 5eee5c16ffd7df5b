#pragma once
// Section "Billing" of the settings store. A file without it reads as periods
// from the 1st and no limits.
#include <vector>

#include "costs/BillingSettings.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "settings/UnreadableSetting.h"

// Absent keys, and texts that are no value of their kind or out of range, give
// the defaults; the budget reads by the stored-number rule. Every text that is
// neither empty nor taken is added to unreadable when it is given.
BillingSettings LoadBillingSettings(SettingsStore& store, const RegionalFormats& formats,
                                    std::vector<UnreadableSetting>* unreadable = nullptr);
// Writes every key as one batch; false when any could not be stored.
bool SaveBillingSettings(const BillingSettings& settings, SettingsStore& store, const RegionalFormats& formats);
