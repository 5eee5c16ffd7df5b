#include "ingest/pppd/PppdJournalImport.h"

#include "ingest/SourceCursors.h"
#include "ingest/pppd/PppdConnections.h"

namespace {
// Version 1 had no boot.
constexpr std::string_view kMagicWithoutBoot = "pppd-journal 1\n";
constexpr std::string_view kMagic = "pppd-journal 2\n";

struct JournalCursor {
  std::string entry;        // sd-journal's cursor of the last entry read
  std::string boot;         // the _BOOT_ID of that entry
  std::string connections;  // PppdConnections::Save
};

std::string Serialize(const JournalCursor& c) {
  return std::string(kMagic) + c.entry + "\n" + c.boot + "\n" + c.connections;
}

// The text up to the next newline, taken off the front; nothing when there is none.
std::optional<std::string> TakeLine(std::string_view& text) {
  const auto nl = text.find('\n');
  if (nl == std::string_view::npos) return std::nullopt;
  std::string line(text.substr(0, nl));
  text.remove_prefix(nl + 1);
  return line;
}

// Nothing when the text is no journal cursor (another source's, or none).
std::optional<JournalCursor> Parse(std::string_view text) {
  const bool withBoot = text.starts_with(kMagic);
  if (!withBoot && !text.starts_with(kMagicWithoutBoot)) return std::nullopt;
  text.remove_prefix((withBoot ? kMagic : kMagicWithoutBoot).size());
  JournalCursor c;
  const auto entry = TakeLine(text);
  if (!entry) return std::nullopt;
  c.entry = *entry;
  if (withBoot) {
    const auto boot = TakeLine(text);
    if (!boot) return std::nullopt;
    c.boot = *boot;
  }
  c.connections = std::string(text);
  return c;
}
}  // namespace

CursorRead ReadPppdJournal(SystemJournal& journal, const std::string& cursorText) {
  CursorRead result;
  JournalCursor cursor = Parse(cursorText).value_or(JournalCursor{});
  PppdConnections connections = PppdConnections::Load(cursor.connections).value_or(PppdConnections{});
  FileError error = FileError::None;
  const bool read = journal.ReadPppd(
      cursor.entry,
      [&](const JournalEntry& entry) {
        // Every pppd of the boot before is gone, whatever it last said.
        if (!cursor.boot.empty() && !entry.bootId.empty() && entry.bootId != cursor.boot)
          connections.MachineStarted(entry.time);
        if (!entry.bootId.empty()) cursor.boot = entry.bootId;
        connections.Add(PppdLine{entry.time, entry.pid, entry.message});
        cursor.entry = entry.cursor;
      },
      error);
  if (!read) {
    result.sourceError = error == FileError::None ? FileError::Other : error;
    return result;
  }
  connections.TakeEvents(result.events);
  cursor.connections = connections.Save();
  result.cursor = Serialize(cursor);
  return result;
}

ImportResult ImportPppdJournal(FileSystem& fs, SystemInfo& system, SystemJournal& journal) {
  return ImportWithCursor(fs, system, kJournalSource,
                          [&](const std::string& cursor) { return ReadPppdJournal(journal, cursor); });
}
