/*
 * Keeps the chosen period in the settings store and checks whether two date texts form one.
 * Loading does not check the dates, so a caller has to pass them through ValidatePeriod before
 * using them as a period.
 */
#include "app/core/SelectionSettings.h"

#include "settings/SettingsFlag.h"

SelectionSettings LoadSelection(SettingsStore& store, const RegionalFormats& formats) {
  const std::string separator = formats.DecimalSeparator();
  const auto flag = [&](const char* key) {
    return ParseSettingsFlag(store.ReadText(kSelectionSection, key, "False"), separator).value_or(false);
  };
  SelectionSettings s;
  s.periodShownAtExit = flag(kSelectionEnabledKey);
  s.fromText = store.ReadText(kSelectionSection, kSelectionStartKey, "");
  s.toText = store.ReadText(kSelectionSection, kSelectionEndKey, "");
  s.toEndOfLog = flag(kSelectionToEndKey);
  return s;
}

bool SaveSelection(SettingsStore& store, const SelectionSettings& settings) {
  store.BeginBatch();
  bool ok = store.Write(kSelectionSection, kSelectionEnabledKey, FormatSettingsFlag(settings.periodShownAtExit));
  // &= still runs each write after one has failed, and EndBatch stands left of && so that the
  // batch is closed in that case too.
  ok &= store.Write(kSelectionSection, kSelectionStartKey, settings.fromText);
  ok &= store.Write(kSelectionSection, kSelectionEndKey, settings.toText);
  ok &= store.Write(kSelectionSection, kSelectionToEndKey, FormatSettingsFlag(settings.toEndOfLog));
  return store.EndBatch() && ok;
}

bool ValidatePeriod(std::string_view from, std::string_view to, bool toEnd, const RegionalFormats& formats) {
  const auto first = formats.ParseDate(from);
  if (!first) return false;
  // With toEnd the second text is ignored, even if it is no date. Without it, a period of a single
  // day passes.
  if (toEnd) return true;
  const auto last = formats.ParseDate(to);
  return last && DayNumber(*last) >= DayNumber(*first);
}
