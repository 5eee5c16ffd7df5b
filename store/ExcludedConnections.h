#pragma once
// Connections the user took out of every sum. The session log stays append-only: each
// exclusion and each inclusion is a record of its own at the log's end
// (EV_CONNECTION_EXCLUDED, EV_CONNECTION_INCLUDED in types/EventCodes.h), naming the
// connection by the time of its start event and its ordinal among the connections of
// exactly that start. The last record for a connection wins; a record that names no
// connection does nothing.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/FileSystem.h"
#include "store/SessionRecord.h"
#include "types/LogEvent.h"

// A connection as the records name it.
struct ConnectionKey {
  std::int64_t startSeconds = 0;  // the start event's time as stored
  std::int32_t ordinal = 0;       // among the connections of exactly that start, in log order
  friend auto operator<=>(const ConnectionKey&, const ConnectionKey&) = default;
};

class ExcludedConnections {
 public:
  // Whether a record of this code is an exclusion or an inclusion.
  static bool IsMarkCode(int code);
  // Takes one record in log order; records of other codes are passed over.
  void Add(const LogEvent& event);
  void Clear() { marks_.clear(); }
  bool Empty() const { return marks_.empty(); }

  // Sets the flag of every connection a record names. rows are in order of their start
  // (store/StartOrder.h); the first movedRows of them had their starts moved earlier by
  // movedSeconds (store/Durations.h), the others are as the events give them. Rows no
  // record names keep their flag.
  void ApplyTo(std::span<SessionRecord> rows, std::int64_t movedSeconds = 0, std::size_t movedRows = 0) const;

 private:
  std::map<ConnectionKey, bool> marks_;  // true: excluded
};

// The name of rows[row] for a record, its start moved earlier by movedSeconds: nothing
// for a row without a start. rows are in order of their start.
std::optional<ConnectionKey> KeyOfRow(std::span<const SessionRecord> rows, std::size_t row,
                                      std::int64_t movedSeconds = 0);

// The record that excludes (or brings back) the connection of key.
LogEvent ConnectionMark(const ConnectionKey& key, bool excluded);

// Appends one record at the end of the event file at path and makes it durable. The
// caller holds the session log's lock, as an import does. On failure the file is left
// as it was, and the error tells why (Other when a write failed).
FileError AppendConnectionMark(FileSystem& fs, const std::string& path, const LogEvent& mark);
