#include "settings/CostSettingsIni.h"

#include <optional>
#include <string>

#include "platform/Translation.h"
#include "settings/BillingSettingsIni.h"
#include "settings/RegionalNumber.h"
#include "settings/SettingsFlag.h"
#include "settings/StoredNumber.h"

namespace {

template <class T>
void TakeIfValid(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

// Hours past the end of the text, or with a character other than 1, 2 or 3, get zone 1.
void TakeDayRow(RateZoneTable& table, int day, const std::string& text) {
  for (int hour = 0; hour < 24; ++hour) {
    const char c = static_cast<std::size_t>(hour) < text.size() ? text[static_cast<std::size_t>(hour)] : '1';
    table.At(day, hour) = static_cast<std::int16_t>(c == '2' || c == '3' ? c - '0' : 1);
  }
}

// The text with its first `from` separator put as `to`.
std::string WithSeparator(std::string text, const std::string& from, const std::string& to) {
  if (const auto at = text.find(from); from != to && at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string DayRowText(const RateZoneTable& table, int day) {
  std::string text;
  for (int hour = 0; hour < 24; ++hour) text += std::to_string(table.At(day, hour));
  return text;
}

// The name the dialogs give a key, for the message about a value that cannot be read.
std::string SettingName(const std::string& key) {
  static const std::pair<const char*, const char*> kNames[] = {
      {kConnectSecondsKey, TR_NOOP("Settings", "Additional connect time")},
      {kCommCostsOnKey, TR_NOOP("Settings", "Communication costs: on or off")},
      {kCommConnectKey, TR_NOOP("Settings", "Communication costs: charge per connection")},
      {kCommRateDelayKey, TR_NOOP("Settings", "Communication costs: rate delay")},
      {kHolidayRatesDayKey, TR_NOOP("Settings", "Communication costs: holidays' weekday")},
      {kServCostsOnKey, TR_NOOP("Settings", "Service costs: on or off")},
      {kServConnectKey, TR_NOOP("Settings", "Service costs: charge per connection")},
      {kServMinuteKey, TR_NOOP("Settings", "Service costs: charge per minute")},
      {kServFlatMonthKey, TR_NOOP("Settings", "Service costs: flat charge per month")},
      {kServRoundingKey, TR_NOOP("Settings", "Service costs: rounding up to minutes")},
      {kServDataKey, TR_NOOP("Settings", "Service costs: charge per megabyte")},
  };
  for (const auto& [k, name] : kNames)
    if (key == k) return Tr("Settings", name);
  for (int zone = 1; zone <= 3; ++zone)
    if (key == CommRateKey(zone))
      return Fill(Tr("Settings", "Communication costs: rate of zone %1"), {std::to_string(zone)});
  return key;
}

// Reads of one section under the locale, taking numbers by the stored-number rule
// and noting every present value that no rule reads.
class SectionReader {
 public:
  SectionReader(SettingsStore& store, const RegionalFormats& formats, std::vector<UnreadableSetting>& unreadable)
      : store_(store), separator_(formats.DecimalSeparator()), unreadable_(unreadable) {}

  std::string Text(const std::string& key, const std::string& fallback) {
    return store_.ReadText(kCostsSection, key, fallback);
  }
  void Flag(bool& field, const char* key, bool fallback) {
    Take(field, key, FormatSettingsFlag(fallback),
         [this](const std::string& text) { return ParseSettingsFlag(text, SeparatorOf(text)); });
  }
  void Amount(Money& field, const std::string& key) {
    Take(field, key, "0", [this](const std::string& text) { return ParseStoredMoney(text, separator_); });
  }
  // The text is kept for the dialog, with the locale's separator whichever it was written with.
  void Amount(FormattedMoney& field, const char* key) {
    Take(field, key, "0", [this](const std::string& text) -> std::optional<FormattedMoney> {
      const auto amount = ParseStoredMoney(text, separator_);
      if (!amount) return std::nullopt;
      return FormattedMoney{*amount, WithSeparator(text, SeparatorOf(text), separator_)};
    });
  }
  void Integer(std::int16_t& field, const char* key, const char* fallback = "0") {
    Take(field, key, fallback, [this](const std::string& text) { return ParseStoredInt16(text, separator_); });
  }

 private:
  std::string SeparatorOf(const std::string& text) const {
    return StoredNumberSeparator(text, separator_).value_or(separator_);
  }
  template <class T, class Parse>
  void Take(T& field, const std::string& key, const std::string& fallback, Parse parse) {
    const std::string text = Text(key, fallback);
    if (const auto value = parse(text)) field = *value;
    else unreadable_.push_back({SettingName(key), kCostsSection, key, text});
  }

  SettingsStore& store_;
  std::string separator_;
  std::vector<UnreadableSetting>& unreadable_;
};

// Absent keys mean no holidays, as in a store written before there were any.
void TakeHolidays(Holidays& holidays, SettingsStore& store, SectionReader& read) {
  const std::string list = store.ReadText(kCostsSection, kHolidaysKey, "");
  holidays.days = ParseHolidayList(list);
  holidays.yearly = ParseYearlyHolidayList(list);
  std::int16_t day = 1;
  read.Integer(day, kHolidayRatesDayKey, "1");
  holidays.ratesDay = day >= 1 && day <= 7 ? day : std::int16_t{1};
}

// Writes of one section that go on after a failure and remember it.
class SectionWriter {
 public:
  SectionWriter(SettingsStore& store, std::string_view localeSeparator)
      : store_(store), locale_(localeSeparator), separator_(StoredWritingSeparator(localeSeparator)) {
    store_.BeginBatch();
  }
  void Text(const std::string& key, const std::string& value) { ok_ &= store_.Write(kCostsSection, key, value); }
  void Flag(const char* key, bool value) { Text(key, FormatSettingsFlag(value)); }
  void Amount(const std::string& key, Money value) { Text(key, FormatRegionalMoney(value, separator_)); }
  // The dialog's text, its separator one that every locale reads, where it gives back the same amount.
  void Amount(const char* key, const FormattedMoney& value) {
    const std::string text = WithSeparator(value.text, locale_, separator_);
    const bool readable = !text.empty() && ParseStoredMoney(text, separator_) == value.amount;
    Text(key, readable ? text : FormatRegionalMoney(value.amount, separator_));
  }
  void Integer(const char* key, std::int16_t value) { Text(key, std::to_string(value)); }
  bool Finish() { return store_.EndBatch() && ok_; }

 private:
  SettingsStore& store_;
  std::string locale_;
  std::string separator_;
  bool ok_ = true;
};

}  // namespace

std::vector<UnreadableSetting> LoadSettings(CostSettings& settings, SettingsStore& store,
                                            const RegionalFormats& formats) {
  std::vector<UnreadableSetting> unreadable;
  settings.billing = LoadBillingSettings(store, formats, &unreadable);
  SectionReader read(store, formats, unreadable);
  read.Integer(settings.additionalConnectSeconds, kConnectSecondsKey);
  read.Flag(settings.commCostsOn, kCommCostsOnKey, false);
  read.Amount(settings.commConnectCharge, kCommConnectKey);
  read.Integer(settings.commRateDelayMinutes, kCommRateDelayKey);
  for (int zone = 1; zone <= 3; ++zone)
    read.Amount(settings.commRates[static_cast<std::size_t>(zone)], CommRateKey(zone));
  for (int day = 1; day <= 7; ++day) TakeDayRow(settings.commRateZones, day, read.Text(CommRatesDayKey(day), ""));
  TakeHolidays(settings.holidays, store, read);
  read.Flag(settings.servCostsOn, kServCostsOnKey, false);
  read.Amount(settings.servConnectCharge, kServConnectKey);
  read.Amount(settings.servMinuteCharge, kServMinuteKey);
  read.Amount(settings.servFlatMonthCharge, kServFlatMonthKey);
  read.Flag(settings.servRoundsUpToMinutes, kServRoundingKey, true);
  read.Amount(settings.servMegabyteCharge, kServDataKey);
  if (read.Text(kSettingsVersionKey, "0") == kSettingsVersion) return unreadable;

  // First start of this version: keys it does not know go, missing ones get
  // their defaults. One batch, so a crash cannot leave a half-written section
  // that already claims to be current.
  store.BeginBatch();
  store.DeleteSection(kCostsSection);
  store.Write(kCostsSection, kSettingsVersionKey, kSettingsVersion);
  SaveCommSettings(settings, store, formats);
  SaveConnectTimeSetting(settings, store);
  SaveServSettings(settings, store, formats);
  // A value no rule reads stays as it was, for the user to mend and to be told again.
  for (const UnreadableSetting& u : unreadable)
    if (u.section == kCostsSection) store.Write(kCostsSection, u.key, u.text);
  store.EndBatch();
  return unreadable;
}

bool SaveCommSettings(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  SectionWriter write(store, formats.DecimalSeparator());
  write.Flag(kCommCostsOnKey, settings.commCostsOn);
  write.Amount(kCommConnectKey, settings.commConnectCharge);
  write.Integer(kCommRateDelayKey, settings.commRateDelayMinutes);
  for (int zone = 1; zone <= 3; ++zone)
    write.Amount(CommRateKey(zone), settings.commRates[static_cast<std::size_t>(zone)]);
  for (int day = 1; day <= 7; ++day) write.Text(CommRatesDayKey(day), DayRowText(settings.commRateZones, day));
  write.Text(kHolidaysKey, FormatHolidayList(settings.holidays));
  write.Integer(kHolidayRatesDayKey, settings.holidays.ratesDay);
  return write.Finish();
}

bool SaveServSettings(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  SectionWriter write(store, formats.DecimalSeparator());
  write.Flag(kServCostsOnKey, settings.servCostsOn);
  write.Amount(kServConnectKey, settings.servConnectCharge);
  write.Amount(kServMinuteKey, settings.servMinuteCharge);
  write.Amount(kServFlatMonthKey, settings.servFlatMonthCharge);
  write.Flag(kServRoundingKey, settings.servRoundsUpToMinutes);
  write.Amount(kServDataKey, settings.servMegabyteCharge);
  return write.Finish();
}

bool SaveConnectTimeSetting(const CostSettings& settings, SettingsStore& store) {
  SectionWriter write(store, ".");  // integers need no separator
  write.Integer(kConnectSecondsKey, settings.additionalConnectSeconds);
  return write.Finish();
}
