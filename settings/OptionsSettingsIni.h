#pragma once
// What the Options dialog stores: the additional connect time and, when they
// changed, the billing settings.
#include "costs/CostSettings.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

// Stores them as one batch, so that a crash or a power cut leaves all of the
// dialog's settings old or all new; false when any could not be stored.
bool SaveOptionsSettings(const CostSettings& settings, bool billingChanged, SettingsStore& store,
                         const RegionalFormats& formats);
