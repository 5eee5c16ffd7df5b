/*
 * Loads and saves the cost settings, field by field, under keys of the costs section.
 * SectionReader turns texts into values and leaves a field alone when its text does not parse;
 * SectionWriter does the reverse inside a batch and reports whether all of it was stored.
 * LoadSettings reads everything first and then compares the stored version: when it differs, the
 * section is deleted and rebuilt from the values just read through the three save functions. A new
 * setting therefore needs its key both in LoadSettings and in one of those.
 */
#include "costs/CostSettingsStorage.h"

#include <optional>
#include <string>

#include "costs/BillingSettingsStorage.h"
#include "costs/RegionalNumber.h"
#include "costs/SettingsFlag.h"

namespace {

// An unreadable value keeps what the field held before the load, which is the default only if the
// caller passes fresh settings.
template <class T>
void TakeIfValid(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

std::string DayKey(int day) { return "vCommRatesDay" + std::to_string(day); }
std::string RateKey(int zone) { return "vCommRate" + std::to_string(zone); }

// Hours past the end of the text, or with a character other than 1, 2 or 3, get zone 1.
void TakeDayRow(RateZoneTable& table, int day, const std::string& text) {
  for (int hour = 0; hour < 24; ++hour) {
    // The length is checked before the character is read. The text 0123 gives zones 1, 1, 2, 3 and
    // then 1 for the other twenty hours.
    const char c = static_cast<std::size_t>(hour) < text.size() ? text[static_cast<std::size_t>(hour)] : '1';
    table.At(day, hour) = static_cast<std::int16_t>(c == '2' || c == '3' ? c - '0' : 1);
  }
}

// Absent keys mean no holidays, as in a store written before there were any.
void TakeHolidays(Holidays& holidays, SettingsStore& store, const std::string& separator) {
  holidays.days = ParseHolidayList(store.ReadText(kCostsSection, kHolidaysKey, ""));
  const auto day = ParseRegionalInt16(store.ReadText(kCostsSection, kHolidayRatesDayKey, "1"), separator);
  // Only 1 to 7 may pass, because the day becomes an index into the zone table; 0 or 8 falls back
  // to 1, Sunday.
  holidays.ratesDay = day && *day >= 1 && *day <= 7 ? *day : std::int16_t{1};
}

std::string DayRowText(const RateZoneTable& table, int day) {
  std::string text;
  // One digit per hour, midnight first, which is the form TakeDayRow reads by position. A code of
  // two digits would shift every hour after it.
  for (int hour = 0; hour < 24; ++hour) text += std::to_string(table.At(day, hour));
  return text;
}

// Reads of one section with the locale's separator.
class SectionReader {
 public:
  SectionReader(SettingsStore& store, const RegionalFormats& formats)
      : store_(store), separator_(formats.DecimalSeparator()) {}

  std::string Text(const std::string& key, const std::string& fallback) {
    return store_.ReadText(kCostsSection, key, fallback);
  }
  void Flag(bool& field, const char* key, bool fallback) {
    // The fallback goes in as text and is parsed like a stored value, so an absent key sets the
    // field to it, while a damaged one leaves the field alone.
    TakeIfValid(field, ParseSettingsFlag(Text(key, FormatSettingsFlag(fallback)), separator_));
  }
  void Amount(Money& field, const std::string& key) {
    TakeIfValid(field, ParseRegionalMoney(Text(key, "0"), separator_));
  }
  void Amount(FormattedMoney& field, const char* key) {
    const std::string text = Text(key, "0");
    // Amount and text are replaced together or not at all, so the text kept always belongs to the
    // amount. It is kept as read, so 25.00 is not shortened when saved again.
    if (const auto amount = ParseRegionalMoney(text, separator_)) field = FormattedMoney{*amount, text};
  }
  void Integer(std::int16_t& field, const char* key) {
    TakeIfValid(field, ParseRegionalInt16(Text(key, "0"), separator_));
  }

 private:
  SettingsStore& store_;
  std::string separator_;
};

// Writes of one section that go on after a failure and remember it.
class SectionWriter {
 public:
  SectionWriter(SettingsStore& store, std::string separator) : store_(store), separator_(std::move(separator)) {
    // The constructor opens the batch and only Finish closes it, so every writer must end with
    // Finish.
    store_.BeginBatch();
  }
  void Text(const std::string& key, const std::string& value) { ok_ &= store_.Write(kCostsSection, key, value); }
  void Flag(const char* key, bool value) { Text(key, FormatSettingsFlag(value)); }
  void Amount(const std::string& key, Money value) { Text(key, FormatRegionalMoney(value, separator_)); }
  void Amount(const char* key, const FormattedMoney& value) {
    // An amount set without a text is written in its shortest form.
    Text(key, value.text.empty() ? FormatRegionalMoney(value.amount, separator_) : value.text);
  }
  void Integer(const char* key, std::int16_t value) { Text(key, std::to_string(value)); }
  // The batch is ended before ok_ is looked at, so an earlier failure cannot leave it open.
  bool Finish() { return store_.EndBatch() && ok_; }

 private:
  SettingsStore& store_;
  std::string separator_;
  bool ok_ = true;
};

}  // namespace

void LoadSettings(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  // Billing has a section of its own, so the deletion further down does not touch it.
  settings.billing = LoadBillingSettings(store, formats);
  SectionReader read(store, formats);
  read.Integer(settings.additionalConnectSeconds, "vAditionalConnectSeconds");
  read.Flag(settings.commCostsOn, "bCommCosts", false);
  read.Amount(settings.commConnectCharge, "vCommConnect");
  read.Integer(settings.commRateDelayMinutes, "vCommRateDelayMinutes");
  // Zones count from 1, so element 0 is left as it is.
  for (int zone = 1; zone <= 3; ++zone) read.Amount(settings.commRates[static_cast<std::size_t>(zone)], RateKey(zone));
  for (int day = 1; day <= 7; ++day) TakeDayRow(settings.commRateZones, day, read.Text(DayKey(day), ""));
  TakeHolidays(settings.holidays, store, formats.DecimalSeparator());
  read.Flag(settings.servCostsOn, "bServCosts", false);
  read.Amount(settings.servConnectCharge, "vServConnect");
  read.Amount(settings.servMinuteCharge, "vServMinute");
  read.Amount(settings.servFlatMonthCharge, "vServFlatMonth");
  // The one flag here that is on when its key is absent.
  read.Flag(settings.servRoundsUpToMinutes, "bServRounding", true);
  read.Amount(settings.servMegabyteCharge, "vServDataMb");
  // An absent version reads as 0. A store that is already current is left unwritten.
  if (read.Text("sVersion", "0") == kSettingsVersion) return;

  // First start of this version: keys it does not know go, missing ones get
  // their defaults. One batch, so a crash cannot leave a half-written section
  // that already claims to be current.
  store.BeginBatch();
  // Must come after all the reads above, since from here on the values exist only in settings. The
  // three saves open and end batches of their own within this one, so writing it as a whole relies
  // on the store holding back until the last EndBatch.
  store.DeleteSection(kCostsSection);
  store.Write(kCostsSection, "sVersion", kSettingsVersion);
  SaveCommSettings(settings, store, formats);
  SaveConnectTimeSetting(settings, store);
  SaveServSettings(settings, store, formats);
  store.EndBatch();
}

bool SaveCommSettings(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  SectionWriter write(store, formats.DecimalSeparator());
  write.Flag("bCommCosts", settings.commCostsOn);
  write.Amount("vCommConnect", settings.commConnectCharge);
  write.Integer("vCommRateDelayMinutes", settings.commRateDelayMinutes);
  for (int zone = 1; zone <= 3; ++zone) write.Amount(RateKey(zone), settings.commRates[static_cast<std::size_t>(zone)]);
  for (int day = 1; day <= 7; ++day) write.Text(DayKey(day), DayRowText(settings.commRateZones, day));
  // The holidays are saved with the telephone rates because they decide which day's zones are
  // charged.
  write.Text(kHolidaysKey, FormatHolidayList(settings.holidays));
  write.Integer(kHolidayRatesDayKey, settings.holidays.ratesDay);
  return write.Finish();
}

bool SaveServSettings(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats) {
  SectionWriter write(store, formats.DecimalSeparator());
  write.Flag("bServCosts", settings.servCostsOn);
  write.Amount("vServConnect", settings.servConnectCharge);
  write.Amount("vServMinute", settings.servMinuteCharge);
  write.Amount("vServFlatMonth", settings.servFlatMonthCharge);
  write.Flag("bServRounding", settings.servRoundsUpToMinutes);
  write.Amount("vServDataMb", settings.servMegabyteCharge);
  return write.Finish();
}

bool SaveConnectTimeSetting(const CostSettings& settings, SettingsStore& store) {
  // Only amounts use the separator.
  SectionWriter write(store, "");  // integers need no separator
  write.Integer("vAditionalConnectSeconds", settings.additionalConnectSeconds);
  return write.Finish();
}
