#pragma once
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "store/SessionRecord.h"
#include "types/LogEvent.h"

// Walks the events in log order and builds the connections they describe.
class SessionTableBuilder {
 public:
  // Starts the table over as one blank record; eventCount is how many events will come, if known.
  explicit SessionTableBuilder(SessionTable& table, std::size_t eventCount = 0);
  void Add(const LogEvent& event);
  // False once an error counter was out of the 16-bit range and was not stored.
  bool Ok() const { return ok_; }

 private:
  SessionTable& table_;
  std::optional<LogEvent> highPart_;  // the high part of a large byte count, waiting for its bytes event
  bool open_ = false;
  bool ok_ = true;
};

// Replaces table by the connections the events describe. The table is complete
// either way; false means an error counter was out of the 16-bit range and was not stored.
bool BuildSessionTable(const std::vector<LogEvent>& events, SessionTable& table);

// Reads the session log and rebuilds the table in one pass, without holding the
// list of events. False when the file could not be read to its end (the table then
// holds what was read); buildOk is false when a counter was not stored.
bool RebuildSessionTable(FileSystem& fs, const std::string& path, SessionTable& table, bool* buildOk = nullptr);
