// The readers of pppd's output that any local user can feed: syslog files of every
// format and rotation, the saved cursor, and the system journal's fields.
#include <functional>

#include "ingest/ImportJournal.h"
#include "ingest/pppd/PppdJournalImport.h"
#include "ingest/pppd/PppdLogImport.h"
#include "support/FileSystemLogFiles.h"
#include "support/FuzzFeeds.h"
#include "support/MemoryFileSystem.h"
#include "support/MemoryJournal.h"

namespace {

const DateTime kModified = *MakeDateTime(2024, 11, 30, 12, 0, 0);

// Every event a reader gives must carry a time.
std::string CheckEvents(const CursorRead& read, const char* reader) {
  for (const LogEvent& event : read.events)
    if (!IsValidDateTime(event.time)) return std::string(reader) + " gave an event without a valid time";
  return {};
}

// A small log pppd wrote, read on from a fuzzed cursor.
const char* const kLog =
    "Nov 10 17:02:09 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
    "Nov 10 17:40:51 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
    "Nov 10 17:40:51 host pppd[485]: Connection terminated.\n";

}  // namespace

std::string FeedPppdSyslog(std::string_view bytes) {
  // Byte 0 cuts the text into a rotated file and the current one at that share of it.
  const std::string text(bytes.substr(std::min<std::size_t>(1, bytes.size())));
  const std::size_t cut = text.size() * ByteAt(bytes, 0) / 256;
  MemoryFileSystem fs;
  fs.Put("/log.1", text.substr(0, cut));
  fs.Put("/log", text.substr(cut));
  FileSystemLogFiles logs(fs, kModified);
  const std::vector<std::string> files = {"/log.1", "/log"};
  const CursorRead whole = ReadPppdLogFiles(logs, files, "");
  if (std::string problem = CheckEvents(whole, "the first read"); !problem.empty()) return problem;
  // Read on from where it stopped, and from the middle.
  const CursorRead again = ReadPppdLogFiles(logs, files, whole.cursor);
  if (std::string problem = CheckEvents(again, "the read from its own cursor"); !problem.empty()) return problem;
  fs.Put("/log", text.substr(cut) + kLog);
  return CheckEvents(ReadPppdLogFiles(logs, files, again.cursor.empty() ? whole.cursor : again.cursor),
                     "the read of what was added");
}

std::string FeedPppdState(std::string_view bytes) {
  // Byte 0 chooses where the text goes: the import journal, the syslog cursor, the
  // journal cursor; the rest is that text as SesLog.jnl might hold it.
  const std::string text(bytes.substr(std::min<std::size_t>(1, bytes.size())));
  if (const auto journal = ImportJournal::Parse(text)) ImportJournal::Serialize(*journal);
  MemoryFileSystem fs;
  fs.Put("/log", kLog);
  FileSystemLogFiles logs(fs, kModified);
  const CursorRead read = ReadPppdLogFiles(logs, {"/log"}, text);
  if (std::string problem = CheckEvents(read, "the syslog read"); !problem.empty()) return problem;
  MemoryJournal journal;
  journal.entries.push_back({*MakeDateTime(2024, 11, 10, 17, 2, 9), 485, "Connect: ppp0 <--> /dev/ttyUSB3", "c1", "b"});
  return CheckEvents(ReadPppdJournal(journal, text), "the journal read");
}

std::string FeedPppdJournal(std::string_view bytes) {
  // One entry a line: byte 0 of the line steps the clock (seconds), byte 1 the pid,
  // byte 2 chooses a new boot; the rest is the message.
  MemoryJournal journal;
  DateTime time = *MakeDateTime(2024, 11, 10, 17, 0, 0);
  std::string boot = "boot0";
  std::size_t start = 0;
  for (int n = 0; start < bytes.size() && n < 4000; ++n) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    time.seconds += ByteAt(line, 0);
    if (ByteAt(line, 2) == 0xff) boot = "boot" + std::to_string(n);
    journal.entries.push_back({time, 400 + static_cast<std::int64_t>(ByteAt(line, 1)),
                               std::string(line.substr(std::min<std::size_t>(3, line.size()))), "c" + std::to_string(n),
                               boot});
  }
  const CursorRead whole = ReadPppdJournal(journal, "");
  if (std::string problem = CheckEvents(whole, "the journal read"); !problem.empty()) return problem;
  return CheckEvents(ReadPppdJournal(journal, whole.cursor), "the journal read from its own cursor");
}
