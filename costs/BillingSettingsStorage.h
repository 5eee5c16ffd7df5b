#pragma once
// Section "Billing" of the settings store. A file without it reads as periods
// from the 1st and no limits.
#include "costs/BillingSettings.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

inline constexpr const char* kBillingSection = "Billing";

// Absent keys, and texts that are no value of their kind or out of range, give
// the defaults.
BillingSettings LoadBillingSettings(SettingsStore& store, const RegionalFormats& formats);
// Writes every key as one batch; false when any could not be stored.
bool SaveBillingSettings(const BillingSettings& settings, SettingsStore& store, const RegionalFormats& formats);
