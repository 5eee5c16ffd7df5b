#include "costs/BillingSettingsStorage.h"

#include "costs/BillingForm.h"
#include "costs/RegionalNumber.h"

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

BillingSettings LoadBillingSettings(SettingsStore& store, const RegionalFormats& formats) {
  const auto text = [&store](const char* key) { return store.ReadText(kBillingSection, key, ""); };
  BillingSettings s;
  // Each key on its own, so one damaged value does not cost the others.
  if (const auto day = ParseCount(text(kStartDayKey));
      day && *day >= BillingSettings::kFirstStartDay && *day <= BillingSettings::kLastStartDay)
    s.periodStartDay = static_cast<int>(*day);
  if (const auto budget = ParseRegionalMoney(text(kBudgetKey), formats.DecimalSeparator()); budget && budget->units > 0)
    s.budget = budget;
  if (const auto mb = ParseCount(text(kDataAllowanceKey)); mb && *mb > 0) s.dataAllowanceMegabytes = mb;
  if (const auto minutes = ParseCount(text(kTimeAllowanceKey)); minutes && *minutes > 0)
    s.timeAllowanceMinutes = minutes;
  const std::string bytes = text(kAllowanceBytesKey);
  for (AllowanceBytes b : {AllowanceBytes::Sent, AllowanceBytes::Received, AllowanceBytes::Both})
    if (bytes == AllowanceBytesText(b)) s.allowanceBytes = b;
  return s;
}

bool SaveBillingSettings(const BillingSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  const BillingTexts texts = BillingFormTexts(settings, formats.DecimalSeparator());
  store.BeginBatch();
  bool ok = store.Write(kBillingSection, kStartDayKey, texts.periodStartDay);
  ok &= store.Write(kBillingSection, kBudgetKey, texts.budget);
  ok &= store.Write(kBillingSection, kDataAllowanceKey, texts.dataAllowanceMegabytes);
  ok &= store.Write(kBillingSection, kAllowanceBytesKey, AllowanceBytesText(settings.allowanceBytes));
  ok &= store.Write(kBillingSection, kTimeAllowanceKey, texts.timeAllowanceMinutes);
  return store.EndBatch() && ok;
}
