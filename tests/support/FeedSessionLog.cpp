/*
 * Treats fuzzed bytes as a session log and follows it through reading, table building, durations,
 * costs and appending. Where it can, it gets the same result in two ways and compares them: events
 * against a plain decoder, the table built from a list against the one built while reading, and a
 * rebuild in two steps against one of the whole log. The first two bytes choose the settings and
 * the rest is the log. An empty string means that all checks held.
 */
#include <algorithm>

#include "costs/SessionCosts.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/IncrementalRebuild.h"
#include "store/SessionTableBuilder.h"
#include "support/FuzzFeeds.h"
#include "support/MemoryFileSystem.h"

namespace {

const std::string kSessionLog = JoinPath("/data", kSessionLogName);
const std::vector<std::size_t> kReadSizes[] = {{}, {1}, {13, 14, 15}, {4093}};

// Small, large, near the end of the range of money, and below zero.
constexpr std::int64_t kAmountScales[] = {1, 1000000, 400000000000000, -3};

// Bits 3 and 4 choose the scale. At the largest one the biggest amount in ChooseSettings, 10000
// times the scale, is 4000000000000000000 and still fits 64 bits, so an overflow can only arise
// later, in the calculation of costs.
std::int64_t AmountScale(unsigned bits) { return kAmountScales[bits >> 3 & 3]; }

// Cost settings from six bits: which costs are on, rounding, the size of the
// amounts, and whether every hour is zone 3 or the zones take turns.
CostSettings ChooseSettings(unsigned bits) {
  // Bits of 41, for example, switch communication costs on and service costs and rounding off,
  // choose the scale 1000000 and put every hour in zone 3.
  CostSettings s;
  s.commCostsOn = bits & 1;
  s.servCostsOn = bits & 2;
  s.servRoundsUpToMinutes = bits & 4;
  const std::int64_t scale = AmountScale(bits);
  s.commConnectCharge = Money{250 * scale};
  s.commRates = {Money{}, Money{1000 * scale}, Money{2500 * scale}, Money{500 * scale}};
  s.commRateDelayMinutes = scale < 0 ? -7 : 5;
  // Without bit 5 the hours go through zones 1, 2, 3, 1 and so on.
  for (int hour = 0; hour < RateZoneTable::kHoursPerWeek; ++hour)
    s.commRateZones.codes[static_cast<std::size_t>(hour)] = static_cast<std::int16_t>(bits & 32 ? 3 : hour % 3 + 1);
  s.servConnectCharge = Money{100 * scale};
  s.servMinuteCharge = FormattedMoney{Money{150 * scale}, {}};
  s.servMegabyteCharge = Money{10000 * scale};
  return s;
}

// The plain counterpart to ReadEventFile: a torn tail is ignored, and a whole record that does not
// decode is skipped without ending the loop.
std::vector<LogEvent> DecodeWholeRecords(std::string_view bytes) {
  std::vector<LogEvent> events;
  for (std::size_t at = 0; at + kLogEventSize <= bytes.size(); at += kLogEventSize)
    if (auto event = DecodeLogEvent(reinterpret_cast<const unsigned char*>(bytes.data() + at)))
      events.push_back(*event);
  return events;
}

// Both tables must have the same rows, as before is indexed by the rows of after; FeedSessionLog
// has compared them by then.
std::string CheckDurations(const SessionTable& before, const SessionTable& after, std::int16_t moved) {
  for (std::size_t i = 0; i < after.size(); ++i) {
    const SessionRecord& r = after[i];
    if (before[i].startTime && r.startTime->seconds != before[i].startTime->seconds - moved)
      return "a start was not moved by the additional connect seconds";
    if (r.lengthSeconds < 0) return "a length below zero";
    if (!HasLength(r) && r.lengthSeconds != 0) return "a length for a connection without a start or an end";
  }
  return {};
}

std::string CheckCosts(const SessionTable& table, const CostSettings& settings, bool ok, std::int64_t scale) {
  // Amounts up to millions cannot leave the range of money, however long the log.
  if (!ok) return scale >= -kAmountScales[1] && scale <= kAmountScales[1] ? "costs of ordinary amounts overflowed" : "";
  for (const SessionRecord& r : table) {
    if (r.commCost.has_value() != settings.commCostsOn || r.servCost.has_value() != settings.servCostsOn)
      return "a cost that is switched off was computed, or one that is on was not";
    // A negative delay charges even no minute at all: the walk's rule holds it unchanged.
    if (!r.commCost || settings.commRateDelayMinutes < 0) continue;
    if (scale > 0 && *r.commCost < settings.commConnectCharge)
      return "a communication cost below the charge per connection";
    // With a scale of 1 such a connection costs exactly 250.
    if (r.lengthSeconds == 0 && *r.commCost != settings.commConnectCharge)
      return "a connection of no length costs more than the charge per connection";
  }
  return {};
}

// An append after the damaged part cuts a torn record off and keeps every event.
std::string CheckAppend(MemoryFileSystem& fs, std::size_t size, const std::vector<LogEvent>& events) {
  FileError error = FileError::None;
  auto appender = EventAppender::Open(fs, kSessionLog, error);
  if (!appender) return "the session log cannot be appended to";
  // New events must begin on a record boundary, or every record from there on would be decoded
  // from the wrong bytes.
  if (appender->StartPosition() != size - size % kLogEventSize)
    return "an append does not start after the last whole record";
  for (const LogEvent& e : events) appender->Append(e);
  if (appender->Commit() != FileError::None) return "an append could not be committed";
  // The appender is destroyed first, so that the file is read back as a finished append leaves it.
  appender.reset();
  std::vector<LogEvent> after;
  if (!ReadEventFile(fs, kSessionLog, after)) return "the appended session log cannot be read";
  // The same events were appended once more, so the log must now hold the list twice, in order.
  std::vector<LogEvent> expected = events;
  expected.insert(expected.end(), events.begin(), events.end());
  if (after != expected) return "an append lost, doubled or moved events";
  return {};
}

// The log written in two steps, cut where the two choice bytes say, and rebuilt
// after each step as Update Log does: the second rebuild goes on from the first.
std::string CheckGrowth(std::string_view bytes, std::string_view log, const SessionTable& full,
                        const CostSettings& settings, std::int16_t moved) {
  // Equal choice bytes give a cut of 0 and bytes that differ in every bit give the whole log; 0x33
  // and 0x00 give 51, which cuts 1000 bytes at 200. The cut may fall inside a record, so the
  // second rebuild also meets one that was torn and is now complete.
  const std::size_t cut = log.size() * ((ByteAt(bytes, 0) ^ ByteAt(bytes, 1)) & 255) / 255;
  MemoryFileSystem fs;
  fs.Put(kSessionLog, std::string(log.substr(0, cut)));
  IncrementalRebuild rebuild;
  SessionTable table;
  for (int step = 0; step < 2; ++step) {
    if (step == 1) {
      FileError error = FileError::None;
      auto file = fs.OpenWrite(kSessionLog, error);
      if (!file || file->WriteAt(cut, log.data() + cut, log.size() - cut) != FileError::None)
        return "the session log in memory could not grow";
    }
    const RebuildResult result = rebuild.Rebuild(fs, kSessionLog, table);
    if (!result.read) return "the rebuild as the log grew could not read it";
    // Only rows from fromRow on are computed: the start times of earlier rows have already been
    // moved, and a second pass would move them again.
    ComputeDurations(table, moved, result.fromRow);
    // Costs that failed part way are no basis to go on from, so the next rebuild must not rely on
    // this table.
    if (!CalcSessionCosts(table, settings, result.fromRow)) rebuild.Forget();
  }
  if (table != full) return "the rebuild as the log grew differs from the rebuild of the whole log";
  return {};
}

}  // namespace

std::string FeedSessionLog(std::string_view bytes) {
  const std::string_view log = bytes.substr(std::min<std::size_t>(2, bytes.size()));
  MemoryFileSystem fs;
  fs.Put(kSessionLog, std::string(log));
  fs.readSizes = kReadSizes[ByteAt(bytes, 0) & 3];

  std::vector<LogEvent> events;
  if (!ReadEventFile(fs, kSessionLog, events)) return "a session log in memory could not be read";
  if (events != DecodeWholeRecords(log)) return "reading lost, doubled or changed events";

  SessionTable table;
  const bool built = BuildSessionTable(events, table);
  SessionTable streamed;
  bool streamedOk = false;
  if (!RebuildSessionTable(fs, kSessionLog, streamed, &streamedOk)) return "the rebuild could not read the session log";
  // Has to come before ComputeDurations, which changes table; streamed keeps the unmoved start
  // times for CheckDurations.
  if (streamed != table || streamedOk != built) return "the rebuild while reading differs from the rebuild of the list";
  // Even a log without a single event must give a table with at least one row.
  if (table.empty()) return "an empty session table";

  // The signed byte times 256 covers -32768 to 32512 and so fits 16 bits. 0xFF gives -256, which
  // makes each start 256 seconds later.
  const auto moved = static_cast<std::int16_t>(static_cast<signed char>(ByteAt(bytes, 1)) * 256);
  ComputeDurations(table, moved);
  if (std::string problem = CheckDurations(streamed, table, moved); !problem.empty()) return problem;

  const unsigned settingsBits = ByteAt(bytes, 0) >> 2;
  const CostSettings settings = ChooseSettings(settingsBits);
  const bool costed = CalcSessionCosts(table, settings);
  if (std::string problem = CheckCosts(table, settings, costed, AmountScale(settingsBits)); !problem.empty())
    return problem;
  // CheckGrowth compares with this table, costs included, so it needs one whose costs were
  // completed.
  if (costed) {
    if (std::string problem = CheckGrowth(bytes, log, table, settings, moved); !problem.empty()) return problem;
  }

  // Last because it changes the log in fs.
  return CheckAppend(fs, log.size(), events);
}
