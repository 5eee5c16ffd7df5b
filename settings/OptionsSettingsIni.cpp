/*
 * Stores the connect time and, if changed, the billing settings inside one outer batch.
 */
#include "settings/OptionsSettingsIni.h"

#include "settings/BillingSettingsIni.h"
#include "settings/CostSettingsIni.h"

bool SaveOptionsSettings(const CostSettings& settings, bool billingChanged, SettingsStore& store,
                         const RegionalFormats& formats) {
  store.BeginBatch();
  bool ok = SaveConnectTimeSetting(settings, store);
  if (billingChanged) ok &= SaveBillingSettings(settings.billing, store, formats);
  // EndBatch() stands first so that a failed save still closes the batch.
  return store.EndBatch() && ok;
}
