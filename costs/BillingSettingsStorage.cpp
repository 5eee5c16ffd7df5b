/*
 * Moves the billing settings between the store and BillingSettings, one key at a time. Loading
 * starts from the defaults and replaces a field only when its text parses and lies in range; a
 * refused text can be handed back to the caller. Saving turns the settings into texts first and
 * then writes them in one batch. Both directions share the key names and AllowanceBytesText, so a
 * changed spelling would orphan values already stored.
 */
#include "costs/BillingSettingsStorage.h"

#include "costs/BillingForm.h"
#include "costs/RegionalNumber.h"
#include "costs/StoredNumber.h"

namespace {

constexpr const char* kStartDayKey = "iPeriodStartDay";
constexpr const char* kBudgetKey = "vBudget";
constexpr const char* kDataAllowanceKey = "iDataAllowanceMb";
constexpr const char* kAllowanceBytesKey = "sAllowanceBytes";
constexpr const char* kTimeAllowanceKey = "iTimeAllowanceMinutes";

const char* AllowanceBytesText(AllowanceBytes bytes) {
  switch (bytes) {
    case AllowanceBytes::Sent: return "Sent";
    case AllowanceBytes::Received: return "Received";
    case AllowanceBytes::Both: break;
  }
  return "Both";
}

}  // namespace

BillingSettings LoadBillingSettings(SettingsStore& store, const RegionalFormats& formats,
                                    std::vector<UnreadableSetting>* unreadable) {
  const auto text = [&store](const char* key) { return store.ReadText(kBillingSection, key, ""); };
  // An empty or absent value means no limit; any other that is not taken is told.
  const auto note = [&](const char* key, const char* name, bool taken) {
    // Reads the stored text afresh, so the list gets exactly what the user has in the store. A
    // null list turns the telling off and changes nothing else.
    const std::string t = text(key);
    if (!taken && !t.empty() && unreadable) unreadable->push_back({name, kBillingSection, key, t});
  };
  BillingSettings s;
  // Each key on its own, so one damaged value does not cost the others.
  const auto day = ParseCount(text(kStartDayKey));
  // The range check matters as much as the parse: 32 is a good count but no start day, so the 1st
  // stays and the text is told.
  const bool dayTaken = day && *day >= BillingSettings::kFirstStartDay && *day <= BillingSettings::kLastStartDay;
  if (dayTaken) s.periodStartDay = static_cast<int>(*day);
  note(kStartDayKey, "Billing: first day of the period", dayTaken);
  const auto budget = ParseStoredMoney(text(kBudgetKey), formats.DecimalSeparator());
  if (budget && budget->units > 0) s.budget = budget;
  // Zero is a valid text that sets no limit, so it is not told; a negative amount sets none either
  // but is told.
  note(kBudgetKey, "Billing: budget", budget && budget->units >= 0);
  const auto mb = ParseCount(text(kDataAllowanceKey));
  const bool mbTaken = mb && *mb <= BillingSettings::kMaxDataAllowanceMegabytes;
  if (mbTaken && *mb > 0) s.dataAllowanceMegabytes = mb;
  note(kDataAllowanceKey, "Billing: data allowance", mbTaken);
  const auto minutes = ParseCount(text(kTimeAllowanceKey));
  // The bound keeps the minutes times 60 within 64 bits.
  const bool minutesTaken = minutes && *minutes <= BillingSettings::kMaxTimeAllowanceMinutes;
  if (minutesTaken && *minutes > 0) s.timeAllowanceMinutes = minutes;
  note(kTimeAllowanceKey, "Billing: time allowance", minutesTaken);
  const std::string bytes = text(kAllowanceBytesKey);
  // Compares with the texts that saving writes, case included; any other text leaves Both.
  for (AllowanceBytes b : {AllowanceBytes::Sent, AllowanceBytes::Received, AllowanceBytes::Both})
    if (bytes == AllowanceBytesText(b)) s.allowanceBytes = b;
  return s;
}

bool SaveBillingSettings(const BillingSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  const BillingTexts texts = BillingFormTexts(settings, StoredWritingSeparator(formats.DecimalSeparator()));
  store.BeginBatch();
  bool ok = store.Write(kBillingSection, kStartDayKey, texts.periodStartDay);
  // The &= does not short-circuit, so a failed write does not keep the later keys from being
  // tried.
  ok &= store.Write(kBillingSection, kBudgetKey, texts.budget);
  ok &= store.Write(kBillingSection, kDataAllowanceKey, texts.dataAllowanceMegabytes);
  ok &= store.Write(kBillingSection, kAllowanceBytesKey, AllowanceBytesText(settings.allowanceBytes));
  ok &= store.Write(kBillingSection, kTimeAllowanceKey, texts.timeAllowanceMinutes);
  // EndBatch stands first so that the batch is closed even when a write has failed.
  return store.EndBatch() && ok;
}
