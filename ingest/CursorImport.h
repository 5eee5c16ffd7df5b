#pragma once
// Stores what a reader of a system log gives, the events and its new cursor, in
// one crash-safe step: under the session log's lock, the import journal first
// says how long the session log was, then the events go in and are made durable,
// and only then the journal takes the new cursor. Killed at any moment, the next
// import undoes the events of an unfinished step and reads from the old cursor.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/ImportResult.h"
#include "ingest/PppdCopies.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "types/LogEvent.h"

struct CursorRead {
  std::vector<LogEvent> events;
  std::string cursor;                          // where the next read begins; empty keeps the old one
  FileError sourceError = FileError::None;     // the source could not be read at all
  std::vector<std::string> unreadableParts{};  // what could not be read while the rest was ("path: reason")
  bool noPppdLines = false;                    // the source holds no line of pppd at all
  // Connections among events that pppd's log holds as well (PppdCopies.h).
  std::vector<ConnectionSpan> alsoInPppdLog{};
};

// Called with the lock held and the stored cursor (empty when none).
using CursorReader = std::function<CursorRead(const std::string& cursor)>;

// True when all was stored, or when another process is importing (then nothing is
// read). Reading nothing new writes nothing. Each source (SourceCursors.h) keeps its
// own cursor, and a connection already in the session log, whichever source stored
// it, is not stored again; pppd's own record of a connection another source stored
// (PppdCopies.h) neither.
ImportResult ImportWithCursor(FileSystem& fs, SystemInfo& system, std::string_view source, const CursorReader& read);
