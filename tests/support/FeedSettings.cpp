/*
 * Turns fuzzed bytes into a settings store, loads the cost settings from it and checks what must
 * hold for any input. The answer is an empty string, or a sentence naming the first rule that
 * broke. The first byte picks the decimal separator and the rest becomes key=value lines. What was
 * loaded is saved to a second store, loaded from there again and compared, and then used to cost
 * four fixed connections. The first store is compared with its earlier state too, because loading
 * may write to it.
 */
#include <algorithm>
#include <limits>
#include <set>

#include "costs/SessionCosts.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"
#include "settings/CostSettingsIni.h"
#include "settings/RegionalNumber.h"
#include "support/FuzzFeeds.h"

namespace {

// Strings rather than characters, since the last one takes two bytes. FeedSettings picks an entry
// with modulo 3, so that number must follow the size of this array.
const char* const kSeparators[] = {".", ",", "\xd9\xab"};  // the last is the Arabic decimal separator

// The keys a save may write to the costs section, compared letter by letter, case included. A new
// setting needs its key here too, or FeedSettings reports it as unknown.
const std::set<std::string> kKeys = {"sVersion",
                                     "vAditionalConnectSeconds",
                                     "bCommCosts",
                                     "vCommConnect",
                                     "vCommRateDelayMinutes",
                                     "vCommRate1",
                                     "vCommRate2",
                                     "vCommRate3",
                                     "vCommRatesDay1",
                                     "vCommRatesDay2",
                                     "vCommRatesDay3",
                                     "vCommRatesDay4",
                                     "vCommRatesDay5",
                                     "vCommRatesDay6",
                                     "vCommRatesDay7",
                                     "vHolidays",
                                     "vHolidayRatesDay",
                                     "bServCosts",
                                     "vServConnect",
                                     "vServMinute",
                                     "vServFlatMonth",
                                     "bServRounding",
                                     "vServDataMb"};

// "key=value" lines; "Section/key=value" puts a key into another section.
void Fill(MemorySettingsStore& store, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack a newline. There npos + 1 would wrap to 0, nothing would be removed
    // and the loop would not end, so the whole rest is taken off instead.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // The first '=' ends the key, so the value may hold more of them and slashes as well:
    // "Other/a=b=c" puts "b=c" under key a of section Other.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string_view key = line.substr(0, equals);
    std::string section = kCostsSection;
    if (const std::size_t slash = key.find('/'); slash != std::string_view::npos) {
      section = key.substr(0, slash);
      key.remove_prefix(slash + 1);
    }
    // A later line with the same section and key replaces the earlier value.
    store.sections[section][std::string(key)] = line.substr(equals + 1);
  }
}

// A formatted amount without its own text is written in its shortest form.
CostSettings AsWritten(CostSettings s, const std::string& separator) {
  // An amount loaded without a text gets one once it has been saved and read back. Filling it in
  // on both sides keeps that from counting as a change.
  for (FormattedMoney* m : {&s.servMinuteCharge, &s.servFlatMonthCharge})
    if (m->text.empty()) m->text = FormatRegionalMoney(m->amount, separator);
  return s;
}

// Amounts that no connection of at most 2^31 seconds and bytes can take out of the range of money.
bool OrdinaryAmounts(const CostSettings& s) {
  // For example, 10^10 units a minute over 2^31 seconds, about 35.8 million minutes, make about
  // 3.6 * 10^17 units, while a signed 64-bit integer reaches 9.2 * 10^18.
  constexpr std::int64_t kLimit = 10000000000;
  // Rates go by zone, and zones run from 1 to 3, so commRates[0] is left out. Negative amounts are
  // bounded as well, as they can overflow downwards.
  for (Money m : {s.commConnectCharge, s.commRates[1], s.commRates[2], s.commRates[3], s.servConnectCharge,
                  s.servMinuteCharge.amount, s.servMegabyteCharge})
    if (m.units > kLimit || m.units < -kLimit) return false;
  return true;
}

// Connections picked for their edges; CheckCosts relies on the one at index 1 staying empty. The
// third starts in the last second of the year 9999 and lasts about 68 years, so its end lies
// beyond that year. The fourth stays one second short of an hour and has a negative byte count.
SessionTable Sessions() {
  SessionTable table(4);
  table[0].startTime = MakeDateTime(1998, 3, 2, 10, 15, 0);
  table[0].lengthSeconds = 125;
  table[0].transmitted = 600000;
  table[0].received = 900000;
  table[2].startTime = MakeDateTime(9999, 12, 31, 23, 59, 59);
  table[2].lengthSeconds = std::numeric_limits<std::int32_t>::max();
  table[2].transmitted = table[2].received = std::numeric_limits<std::int32_t>::max();
  table[3].startTime = MakeDateTime(100, 1, 1, 0, 0, 0);
  table[3].lengthSeconds = 3599;
  table[3].transmitted = -5;
  return table;  // table[1] is a connection without start and length
}

std::string CheckCosts(const CostSettings& settings) {
  SessionTable table = Sessions();
  // A failed calculation is accepted for huge amounts only. The costs are then not looked at any
  // further.
  if (!CalcSessionCosts(table, settings))
    return OrdinaryAmounts(settings) ? "costs of ordinary amounts overflowed" : "";
  for (const SessionRecord& r : table)
    if (r.commCost.has_value() != settings.commCostsOn || r.servCost.has_value() != settings.servCostsOn)
      return "a cost that is switched off was computed, or one that is on was not";
  // A negative delay charges even no minute at all: the walk's rule holds it unchanged.
  if ((table[1].commCost && settings.commRateDelayMinutes >= 0 && *table[1].commCost != settings.commConnectCharge) ||
      (table[1].servCost && *table[1].servCost != settings.servConnectCharge))
    return "a connection of no length costs more than the charges per connection";
  return {};
}

}  // namespace

std::string FeedSettings(std::string_view bytes) {
  const std::string separator = kSeparators[ByteAt(bytes, 0) % 3];
  const FixedRegionalFormats formats(separator);
  MemorySettingsStore store;
  // substr throws when it starts past the end, so an empty input must start at 0.
  Fill(store, bytes.substr(std::min<std::size_t>(1, bytes.size())));
  // The version and the other sections are noted before LoadSettings runs, since the load can
  // change the store.
  const bool current = store.ReadText(kCostsSection, "sVersion", "0") == kSettingsVersion;
  auto others = store.sections;
  others.erase(kCostsSection);

  CostSettings loaded;
  const std::vector<UnreadableSetting> unreadable = LoadSettings(loaded, store, formats);
  for (std::int16_t zone : loaded.commRateZones.codes)
    if (zone < 1 || zone > 3) return "an hour in zone " + std::to_string(zone);

  MemorySettingsStore saved;
  // With the current version in place, the load from this store further down is not taken for a
  // first start.
  saved.sections[kCostsSection]["sVersion"] = kSettingsVersion;
  if (!SaveCommSettings(loaded, saved, formats) || !SaveServSettings(loaded, saved, formats) ||
      !SaveConnectTimeSetting(loaded, saved))
    return "a save to a working store failed";
  for (const auto& [key, value] : saved.sections[kCostsSection])
    if (!kKeys.count(key)) return "a save wrote the unknown key " + key;
  // The first start writes what the saves write, and keeps a text no rule reads for the user to mend.
  auto firstStart = saved.sections[kCostsSection];
  // The expected section is what the saves wrote, with each unreadable text laid over it: a text
  // reported for vServMinute must still stand there, not the number the save wrote.
  for (const UnreadableSetting& u : unreadable)
    if (u.section == kCostsSection) firstStart[u.key] = u.text;
  // The sections are compared whole, so a key from the input that no save writes must be gone too,
  // unless it was reported as unreadable.
  if (!current && store.sections[kCostsSection] != firstStart)
    return "the first start left other texts in section Costs than the saves write";
  auto after = store.sections;
  after.erase(kCostsSection);
  if (after != others) return "loading the settings changed another section";

  CostSettings reloaded;
  LoadSettings(reloaded, saved, formats);
  if (AsWritten(reloaded, separator) != AsWritten(loaded, separator))
    return "settings change when saved and loaded again";
  return CheckCosts(loaded);
}
