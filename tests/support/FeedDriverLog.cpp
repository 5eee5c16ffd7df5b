/*
 * Turns fuzzed bytes into driver's logs and checks the import against rules that must hold for any
 * input; an empty string means that all held, other text names the broken rule. FeedDriverLine
 * tests the parsers on a single line. FeedDriverLog splits its bytes into settings and a log,
 * imports it with unlimited room, and takes the resulting session log as the reference. Further
 * imports, a repeated one, one with other read sizes and one on a full disk, must then agree with
 * that reference.
 */
#include <algorithm>
#include <array>

#include "adapter/DialUpAdapter.h"
#include "ingest/ImportJournal.h"
#include "ingest/driverlog/DriverLogImport.h"
#include "ingest/driverlog/LineClassifier.h"
#include "ingest/driverlog/LineTimeParser.h"
#include "store/EventFile.h"
#include "support/FuzzFeeds.h"
#include "support/LineTimeParsed.h"
#include "support/MemoryFileSystem.h"
#include "types/EventCodes.h"

namespace {

// FixedSystem reports these same folders, so the import and the checks below look at the same
// paths.
constexpr const char* kWindowsDir = "/win";
constexpr const char* kProgramDir = "/data";

const std::string kDriverLog = JoinPath(kWindowsDir, kDriverLogName);
// Built from kDriverLog, so it has to stay below it: objects in one source file are initialised in
// the order of their definitions.
const std::string kPendingLog = kDriverLog + kPendingDriverLogSuffix;
const std::string kSessionLog = JoinPath(kProgramDir, kSessionLogName);
const std::string kJournal = JoinPath(kProgramDir, kImportJournalName);

// Holds the codes of dialect 1 only, as CheckEvent takes the offset off dialect 2 codes first. A
// code the classifier newly gives must be added here, or CheckEvent reports it.
bool IsFirstDialectCode(int code) {
  static constexpr std::array kCodes = {EV_LOG_OPENED,
                                        EV_LOG_CLOSED,
                                        EV_DRIVER_SHUTDOWN,
                                        EV_IPCP_UP,
                                        EV_IPCP_DOWN,
                                        EV_IPCP_STARTED,
                                        EV_LCP_UP,
                                        EV_LCP_DOWN,
                                        EV_BYTES_RECEIVED,
                                        EV_BYTES_TRANSMITTED,
                                        EV_FRAMES_RECEIVED,
                                        EV_FRAMES_TRANSMITTED,
                                        EV_CRC_ERRORS,
                                        EV_TIMEOUT_ERRORS,
                                        EV_ALIGNMENT_ERRORS,
                                        EV_OVERRUN_ERRORS,
                                        EV_FRAMING_ERRORS,
                                        EV_BUFFER_OVERRUN_ERRORS,
                                        EV_INCOMPLETE_PACKETS,
                                        EV_IP_ACCEPTED,
                                        EV_IP_CHANGING,
                                        EV_IP_ADDRESS};
  return std::find(kCodes.begin(), kCodes.end(), code) != kCodes.end();
}

// A code the line classifier can give in this dialect, with a value its class allows.
std::string CheckEvent(int code, std::int32_t value, int dialect) {
  // EV_IPCP_UP + DIALECT2_OFFSET in dialect 2 comes down to EV_IPCP_UP and is accepted; in dialect
  // 1 the offset stays on and the code is not found.
  const int base = code - (dialect == 2 ? DIALECT2_OFFSET : 0);
  if ((dialect != 1 && dialect != 2) || !IsFirstDialectCode(base)) return "event code " + std::to_string(code);
  if (GetValueClass(code) == VALUE_NONE && value != 0) return "a value on a line that carries none";
  // Only counters have a lower bound; a hexadecimal value may be negative as an int32.
  if (GetValueClass(code) == VALUE_DECIMAL && value < 0) return "a counter below zero";
  return {};
}

class FixedSystem final : public SystemInfo {
 public:
  // Split gives choices 0 to 3, and both 2 and 3 end in the last version.
  explicit FixedSystem(int choice)
      : version_(choice == 0   ? OsVersionInfo{2, 5, 0}
                 : choice == 1 ? OsVersionInfo{1, 4, 0}
                               : OsVersionInfo{1, 4, 10}) {}
  bool GetVersionEx(OsVersionInfo& info) override {
    info = version_;
    return true;
  }
  std::string WindowsDirectory() override { return kWindowsDir; }
  std::string ProgramDirectory() override { return kProgramDir; }

 private:
  OsVersionInfo version_;
};

const std::vector<std::size_t> kReadSizes[] = {{}, {1}, {1, 2, 3, 4, 5, 6, 7}, {4093}};

struct DriverLogInput {
  int system = 0;
  int reads = 0;
  bool fullDisk = false;
  std::string before;  // the session log found beforehand
  std::uint64_t room = 0;
  std::string_view log;
};

// Byte 0 holds the switches: bits 0 and 1 the system, bits 2 and 3 the read sizes, bit 4 the full
// disk. The value 0x16 gives system 2, reads 1 and a full disk. Byte 1 is the length of the
// earlier session log, byte 2 the room in steps of 7 bytes, and the rest is the driver's log. The
// log is a view, so the bytes must outlive the result.
DriverLogInput Split(std::string_view bytes) {
  DriverLogInput in;
  in.system = ByteAt(bytes, 0) & 3;
  in.reads = ByteAt(bytes, 0) >> 2 & 3;
  in.fullDisk = (ByteAt(bytes, 0) & 16) != 0;
  unsigned char record[kLogEventSize];
  EncodeLogEvent(LogEvent{*MakeDateTime(1997, 1, 1, 0, 0, 0), EV_LOG_OPENED + DIALECT2_OFFSET, 0}, record);
  while (in.before.size() < ByteAt(bytes, 1)) in.before.append(reinterpret_cast<const char*>(record), kLogEventSize);
  // Cuts the repeated record to the exact byte count, so the earlier log may end in a torn record;
  // a count of 0 leaves it empty and Prepare then creates no session log.
  in.before.resize(ByteAt(bytes, 1));
  in.room = std::uint64_t{ByteAt(bytes, 2)} * 7;
  // The min keeps substr from throwing when there are fewer than three bytes.
  in.log = bytes.substr(std::min<std::size_t>(3, bytes.size()));
  return in;
}

void Prepare(MemoryFileSystem& fs, const DriverLogInput& in) {
  if (!in.before.empty()) fs.Put(kSessionLog, in.before);
  fs.Put(kDriverLog, std::string(in.log));
}

// Rounds down to a record boundary: two and a half records count as two.
std::size_t WholeRecords(std::size_t bytes) { return bytes - bytes % kLogEventSize; }

// What a completed import must leave: the old records, then one valid event per
// stored line, and no driver log, renamed log or journal.
std::string CheckCompleted(MemoryFileSystem& fs, const DriverLogInput& in, const ImportResult& result, int dialect) {
  if (fs.Exists(kDriverLog) || fs.Exists(kPendingLog) || fs.Exists(kJournal))
    return "an import that succeeded left the driver's log or its journal behind";
  const std::string stored = fs.Contents(kSessionLog);
  // A torn record at the end of the old log is not expected to survive, so only its whole records
  // are compared.
  const std::size_t kept = WholeRecords(in.before.size());
  // This also guards the loop below: with the size exact, each step has a full record to decode.
  if (stored.size() != kept + result.events * kLogEventSize)
    return "the session log does not hold what the import counted";
  if (stored.compare(0, kept, in.before, 0, kept) != 0) return "the import changed events stored before";
  for (std::size_t at = kept; at < stored.size(); at += kLogEventSize) {
    const auto event = DecodeLogEvent(reinterpret_cast<const unsigned char*>(stored.data() + at));
    if (!event) return "the import stored a record whose date-time is none";
    if (std::string problem = CheckEvent(event->code, event->value, dialect); !problem.empty())
      return "the import stored " + problem;
  }
  return {};
}

std::string CheckFullDisk(const DriverLogInput& in, FixedSystem& system, const std::string& complete,
                          std::uint64_t completeEvents) {
  MemoryFileSystem fs;
  Prepare(fs, in);
  const std::size_t kept = WholeRecords(in.before.size());
  // The limit is set after the input files are in place. It is counted from the whole old records,
  // so a byte 2 of 10 leaves 70 bytes beyond them.
  fs.capacity = kept + in.room;
  const ImportResult result = ImportDriverLog(fs, system);
  const std::string stored = fs.Contents(kSessionLog);
  if (!result.ok) {
    // A failed import must take back whatever it had appended, down to the last whole old record.
    if (stored != in.before.substr(0, kept)) return "an import that ran out of room left events behind";
    // The failure may come before or after the log was renamed, so its text is looked for under
    // the pending name first.
    const std::string driverLog = fs.Exists(kPendingLog) ? fs.Contents(kPendingLog) : fs.Contents(kDriverLog);
    if (driverLog != in.log) return "an import that ran out of room lost the driver's log";
    // With the limit gone, the retry starts from what the failed import left and must reach the
    // same bytes and the same count as the import that never ran short.
    fs.capacity.reset();
    const ImportResult retry = ImportDriverLog(fs, system);
    if (!retry.ok || retry.events != completeEvents || fs.Contents(kSessionLog) != complete)
      return "the import after a full disk did not store every line exactly once";
    return {};
  }
  // Only an import that had room for everything may succeed.
  if (fs.Exists(kDriverLog) || fs.Exists(kPendingLog) || fs.Exists(kJournal))
    return "an import that succeeded on a full disk left the driver's log or its journal behind";
  if (stored != complete || result.events != completeEvents) return "a full disk lost lines";
  return {};
}

}  // namespace

std::string FeedDriverLine(std::string_view line) {
  const std::string_view message = GetLineMessage(line);
  // The message must be a view into the line itself, hence the comparison of pointers and not of
  // text.
  if (message.data() < line.data() || message.data() + message.size() > line.data() + line.size())
    return "the message lies outside its line";
  if (!message.empty() && (message.front() == ' ' || message.back() == ' ')) return "the message keeps its spaces";
  // The import's parser gives the same, the second time from the date it remembered.
  LineTimeParser times;
  if (LineTimeParsed(times, line) != ParseLineTime(line) || LineTimeParsed(times, line) != ParseLineTime(line))
    return "the import's time parser and ParseLineTime disagree";
  if (const auto time = ParseLineTime(line)) {
    if (!IsValidDateTime(*time)) return "a time stamp outside the years 100 to 9999";
    // Encoding and decoding must give back the same event, so a parsed time has to fit the stored
    // form.
    const LogEvent event{*time, EV_IPCP_UP, 0};
    unsigned char record[kLogEventSize];
    EncodeLogEvent(event, record);
    if (DecodeLogEvent(record) != std::optional(event))
      return "a time stamp changes on its way through the session log";
  }
  // Only dialects 1 and 2 exist for the classifier; any other number must recognise nothing.
  for (int dialect : {-1, 0, 3, 256}) {
    if (ClassifyLine(message, dialect) != EV_NONE) return "a line recognised in dialect " + std::to_string(dialect);
  }
  for (int dialect : {1, 2}) {
    const int code = ClassifyLine(message, dialect);
    if (code == EV_NONE) continue;
    // The code's value class chooses the parser, which reads the whole line and not just the
    // message.
    const std::int32_t value = GetValueClass(code) == VALUE_DECIMAL ? ParseDecimalValue(line)
                               : GetValueClass(code) == VALUE_HEX   ? ParseHexValue(line)
                                                                    : 0;
    if (std::string problem = CheckEvent(code, value, dialect); !problem.empty()) return problem;
  }
  if (ParseDecimalValue(line) < 0 || ParseDecimalValue(message) < 0) return "a counter below zero";
  // Any result is acceptable here; the call only has to return.
  ParseHexValue(message);
  return {};
}

std::string FeedDriverLog(std::string_view bytes) {
  const DriverLogInput in = Split(bytes);
  FixedSystem system(in.system);
  const int dialect = GetWindowsVersion(system);

  MemoryFileSystem fs;
  Prepare(fs, in);
  const ImportResult result = ImportDriverLog(fs, system);
  if (!result.ok) return "an import with room enough failed";
  if (std::string problem = CheckCompleted(fs, in, result, dialect); !problem.empty()) return problem;
  const std::string complete = fs.Contents(kSessionLog);
  // The first import removed the driver's log, so this one finds nothing to read and must still
  // succeed, with zero events.
  const ImportResult again = ImportDriverLog(fs, system);
  if (!again.ok || again.events != 0 || fs.Contents(kSessionLog) != complete)
    return "a second import changed the session log";

  // Index 0 is the empty list of sizes, for which no extra import is made.
  if (in.reads != 0) {
    MemoryFileSystem chunked;
    Prepare(chunked, in);
    chunked.readSizes = kReadSizes[in.reads];
    const ImportResult r = ImportDriverLog(chunked, system);
    if (!r.ok || r.events != result.events || chunked.Contents(kSessionLog) != complete)
      return "what the import stores depends on the sizes of its reads";
  }
  return in.fullDisk ? CheckFullDisk(in, system, complete, result.events) : std::string();
}
