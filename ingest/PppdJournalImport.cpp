/*
 * Reads pppd's entries from the system journal and turns them into session log events, going on
 * from where the last import stopped. The cursor text joins the journal's own position with the
 * saved PppdConnections, so a connection may begin in one import and end in a later one.
 * ImportWithCursor is handed the reader as a callback.
 */
#include "ingest/PppdJournalImport.h"

#include "ingest/PppdConnections.h"

namespace {
constexpr std::string_view kMagic = "pppd-journal 1\n";

struct JournalCursor {
  std::string entry;        // sd-journal's cursor of the last entry read
  std::string connections;  // PppdConnections::Save
};

// The entry takes one line and the connections come last, because their text has line breaks of
// its own; Parse splits at the first break after the heading.
std::string Serialize(const JournalCursor& c) { return std::string(kMagic) + c.entry + "\n" + c.connections; }

// Nothing when the text is no journal cursor (another source's, or none).
std::optional<JournalCursor> Parse(std::string_view text) {
  if (!text.starts_with(kMagic)) return std::nullopt;
  text.remove_prefix(kMagic.size());
  const auto nl = text.find('\n');
  if (nl == std::string_view::npos) return std::nullopt;
  return JournalCursor{std::string(text.substr(0, nl)), std::string(text.substr(nl + 1))};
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
        connections.Add(PppdLine{entry.time, entry.pid, entry.message});
        // Moved on only after Add, so the cursor names the last entry taken in; without new
        // entries it keeps its old value.
        cursor.entry = entry.cursor;
      },
      error);
  if (!read) {
    // A failure without a reason becomes Other, so that it is not taken for success. No events or
    // cursor are returned with it.
    result.sourceError = error == FileError::None ? FileError::Other : error;
    return result;
  }
  // Events are taken before Save, so the saved state already knows which were handed out.
  connections.TakeEvents(result.events);
  cursor.connections = connections.Save();
  result.cursor = Serialize(cursor);
  return result;
}

ImportResult ImportPppdJournal(FileSystem& fs, SystemInfo& system, SystemJournal& journal) {
  return ImportWithCursor(fs, system, [&](const std::string& cursor) { return ReadPppdJournal(journal, cursor); });
}
