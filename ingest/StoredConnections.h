#pragma once
// Keeps a connection from being stored twice, whichever source or order brings it:
// the same connection in the journal and in the files, a file named twice, rotated
// copies read newest first, a switch of source and back. The stored connections'
// times are the guard: a connection whose start and end lie within
// kSameConnectionSeconds of one already stored (or of one earlier in the same
// batch) is the same connection.
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "types/LogEvent.h"

// Syslog daemons and the journal may stamp the same line a second apart.
inline constexpr std::int64_t kSameConnectionSeconds = 2;

// Takes out of events, a batch a source gives for the end of the session log, what
// the log at sessionLog already holds: a connection stored before, the start of one
// already shown open (then only its end and counts stay), and an end or counts for
// a connection that is not the log's last one any more. lastStart is the start of
// the last connection the source gave before (events ahead of the batch's first
// start belong to it; none when not known); it becomes that of this batch. The log
// is read only when events is not empty. mark (empty at first) tells how far the
// last call read the log, so that one whose log only grew since, and whose batch
// starts after every connection stored before, reads only the log's end; it becomes
// where the log stands once events are appended. False when the log could not be
// read; events and mark are then as given.
bool DropStoredConnections(FileSystem& fs, const std::string& sessionLog, std::vector<LogEvent>& events,
                           std::optional<DateTime>& lastStart, std::string& mark);
