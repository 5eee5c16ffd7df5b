#pragma once
// The cursors of every system-log source, kept side by side in the import journal,
// so that a switch to another source and back goes on where each one left off.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "types/DateTime.h"

inline constexpr const char* kJournalSource = "journal";
inline constexpr const char* kLogFilesSource = "files";
// Not a source: how far the last import read the session log (StoredConnections.h).
inline constexpr const char* kSessionLogMark = "session-log";

struct SourceCursor {
  std::string text;  // the reader's own cursor
  // The start of the last connection the source gave: events it gives before any
  // start belong to that connection. None when not known.
  std::optional<DateTime> lastStart{};
  friend bool operator==(const SourceCursor&, const SourceCursor&) = default;
};

using SourceCursors = std::map<std::string, SourceCursor, std::less<>>;

// Empty when there is no cursor.
std::string SerializeSourceCursors(const SourceCursors& cursors);
// Nothing when the text is damaged. An empty text is no cursor; the one cursor that
// journals held before every source kept its own is taken as its source's.
std::optional<SourceCursors> ParseSourceCursors(std::string_view text);

// The cursors the import journal of the program folder holds: none when there is no
// journal yet; nothing when it cannot be read or is damaged (not ours to overwrite).
std::optional<SourceCursors> ReadSourceCursors(FileSystem& fs, const std::string& programDir);
