#include "ingest/live/LiveRecorder.h"

#include <utility>

#include "ingest/CursorImport.h"

LiveRecorder::LiveRecorder(FileSystem& fs, SystemInfo& system, std::uint64_t maxBytesPerSecond)
    : fs_(fs), system_(system), maxBytesPerSecond_(maxBytesPerSecond), links_(maxBytesPerSecond) {}

StoreOutcome LiveRecorder::Resume(const std::string& bootId) {
  bool read = false;
  std::string stored;
  // A reader that gives no cursor writes nothing: this only reads, under the lock and
  // after an interrupted import was finished or undone.
  const ImportResult result = ImportWithCursor(fs_, system_, kLiveSource, [&](const std::string& cursor) {
    read = true;
    stored = cursor;
    return CursorRead{};
  });
  if (!read) return result.ok ? StoreOutcome::Busy : StoreOutcome::Failed;
  if (auto loaded = LiveConnections::Load(stored, maxBytesPerSecond_)) {
    links_ = std::move(*loaded);
  } else {
    notes_.push_back("the recorder's cursor is damaged; links up before are not carried on");
    links_ = LiveConnections(maxBytesPerSecond_);
  }
  committed_ = stored;
  links_.BeginRun(bootId);
  resumed_ = true;
  return StoreOutcome::Stored;
}

StoreOutcome LiveRecorder::Checkpoint() {
  // Taken from a copy, so that what could not be stored is still there for the next try.
  LiveConnections pending = links_;
  // pppd's log holds these too: an import of it later leaves them to what is stored here.
  std::vector<ConnectionSpan> pppdCopies;
  for (const EndedConnection& c : pending.Ended())
    if (c.pppdLogsIt) pppdCopies.push_back({c.start, c.end});
  std::vector<LogEvent> events;
  pending.TakeEvents(events);
  const std::string cursor = pending.Save();
  if (events.empty() && cursor == committed_) return StoreOutcome::Stored;
  bool read = false;
  const ImportResult result = ImportWithCursor(fs_, system_, kLiveSource, [&](const std::string&) {
    read = true;
    CursorRead got{events, cursor};
    got.alsoInPppdLog = pppdCopies;
    return got;
  });
  if (!read) return result.ok ? StoreOutcome::Busy : StoreOutcome::Failed;
  if (!result.ok) return StoreOutcome::Failed;
  std::vector<LogEvent> stored;
  links_.TakeEvents(stored);  // stored: they go
  committed_ = cursor;
  return StoreOutcome::Stored;
}

std::vector<std::string> LiveRecorder::TakeNotes() {
  std::vector<std::string> notes = std::exchange(notes_, {});
  for (std::string& note : links_.TakeNotes()) notes.push_back(std::move(note));
  return notes;
}
