/*
 * Moves the billing settings between the store's Billing section and BillingSettings. Loading
 * parses each key's text by itself, range-checks it and sets the field only when it passes, so a
 * field keeps its default otherwise. Saving turns the settings into texts first and then writes
 * them in one batch. The data allowance is kept in megabytes whatever unit the user picked, and
 * the unit has a key of its own, so the two sides must change together.
 */
#include "settings/BillingSettingsIni.h"

#include "platform/Translation.h"
#include "settings/BillingBoxTexts.h"
#include "settings/RegionalNumber.h"
#include "settings/StoredNumber.h"

namespace {

// Loading matches against these same words, so changing one makes values already stored under it
// unrecognised.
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
    const std::string t = text(key);
    if (!taken && !t.empty() && unreadable) unreadable->push_back({Tr("Settings", name), kBillingSection, key, t});
  };
  BillingSettings s;
  // Each key on its own, so one damaged value does not cost the others.
  const auto day = ParseCount(text(kPeriodStartDayKey));
  // The range is checked on the 64-bit count, so the cast to int below cannot cut a huge number
  // down to a day that looks valid.
  const bool dayTaken = day && *day >= BillingSettings::kFirstStartDay && *day <= BillingSettings::kLastStartDay;
  if (dayTaken) s.periodStartDay = static_cast<int>(*day);
  note(kPeriodStartDayKey, TR_NOOP("Settings", "Billing: first day of the period"), dayTaken);
  const auto budget = ParseStoredMoney(text(kBudgetKey), formats.DecimalSeparator());
  // Zero is a readable value that means no limit: "0" leaves the budget unset and is not reported,
  // while "-5" is unset and reported.
  if (budget && budget->units > 0) s.budget = budget;
  note(kBudgetKey, TR_NOOP("Settings", "Billing: budget"), budget && budget->units >= 0);
  const std::string mbText = text(kDataAllowanceKey);
  const auto mbSeparator = StoredNumberSeparator(mbText, formats.DecimalSeparator());
  const auto allowance = mbSeparator ? ParseUnitBytes(mbText, *mbSeparator, DataUnit::Megabytes) : std::nullopt;
  // The bound is a whole number of megabytes, so an amount just above it is refused even if its
  // bytes could still be counted.
  const bool allowanceTaken =
      allowance && *allowance <= MaxWholeUnits(DataUnit::Megabytes) * UnitBytes(DataUnit::Megabytes);
  if (allowanceTaken && *allowance > 0) s.dataAllowanceBytes = allowance;
  note(kDataAllowanceKey, TR_NOOP("Settings", "Billing: data allowance"), allowanceTaken);
  // An unknown unit shows the allowance in MB; its amount is not touched by it.
  s.dataAllowanceUnit = UnitOfSymbol(text(kDataAllowanceUnitKey)).value_or(DataUnit::Megabytes);
  const auto minutes = ParseCount(text(kTimeAllowanceKey));
  const bool minutesTaken = minutes && *minutes <= BillingSettings::kMaxTimeAllowanceMinutes;
  if (minutesTaken && *minutes > 0) s.timeAllowanceMinutes = minutes;
  note(kTimeAllowanceKey, TR_NOOP("Settings", "Billing: time allowance"), minutesTaken);
  const std::string bytes = text(kAllowanceBytesKey);
  // Only an exact match counts; with any other text the default stays.
  for (AllowanceBytes b : {AllowanceBytes::Sent, AllowanceBytes::Received, AllowanceBytes::Both})
    if (bytes == AllowanceBytesText(b)) s.allowanceBytes = b;
  return s;
}

bool SaveBillingSettings(const BillingSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  const BillingBoxTexts texts = BillingBoxTextsOf(settings, StoredWritingSeparator(formats.DecimalSeparator()));
  store.BeginBatch();
  bool ok = store.Write(kBillingSection, kPeriodStartDayKey, texts.periodStartDay);
  ok &= store.Write(kBillingSection, kBudgetKey, texts.budget);
  // texts.dataAllowance is in the user's unit, but loading reads this key as megabytes. An
  // allowance of 2 GB is therefore written as 2000, with GB under the unit key.
  const std::string megabytes = settings.dataAllowanceBytes
                                    ? ExactUnitText(*settings.dataAllowanceBytes, DataUnit::Megabytes,
                                                    StoredWritingSeparator(formats.DecimalSeparator()))
                                    : "";
  ok &= store.Write(kBillingSection, kDataAllowanceKey, megabytes);
  ok &= store.Write(kBillingSection, kDataAllowanceUnitKey, UnitSymbol(settings.dataAllowanceUnit));
  ok &= store.Write(kBillingSection, kAllowanceBytesKey, AllowanceBytesText(settings.allowanceBytes));
  ok &= store.Write(kBillingSection, kTimeAllowanceKey, texts.timeAllowanceMinutes);
  // EndBatch comes first so that the batch is closed even after a failed write.
  return store.EndBatch() && ok;
}
