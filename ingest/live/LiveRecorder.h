#pragma once
// The recorder's side of the session log: it reads back where the last run left off and
// stores, at each checkpoint, the connections that ended together with the links still
// up, in the one crash-safe step every import takes (ingest/CursorImport.h).
#include <string>
#include <vector>

#include "ingest/live/LiveConnections.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

// The recorder's cursor among the sources' cursors in the import journal.
inline constexpr const char* kLiveSource = "networkmanager";
// Held by the recorder that writes; a second one finds it taken and leaves.
inline constexpr const char* kRecorderLockName = "Recorder.lck";

enum class StoreOutcome {
  Stored,  // the events and the links are committed
  Busy,    // another process holds the session log: nothing changed, try again soon
  Failed   // the files could not be read or written: nothing changed
};

class LiveRecorder {
 public:
  LiveRecorder(FileSystem& fs, SystemInfo& system, std::uint64_t maxBytesPerSecond = kMaxLinkBytesPerSecond);

  // Reads the links the last run left up, on the boot bootId. A damaged cursor is noted
  // and taken as none, so the recorder still runs.
  StoreOutcome Resume(const std::string& bootId);
  bool Resumed() const { return resumed_; }

  LiveConnections& Links() { return links_; }
  // Commits what ended and the links still up. Until it is stored, what ended waits
  // in memory for the next checkpoint.
  StoreOutcome Checkpoint();
  // The cursor as last committed.
  const std::string& Committed() const { return committed_; }

  // What was odd since the last call, for the system journal.
  std::vector<std::string> TakeNotes();

 private:
  FileSystem& fs_;
  SystemInfo& system_;
  std::uint64_t maxBytesPerSecond_;
  LiveConnections links_;
  std::string committed_;
  bool resumed_ = false;
  std::vector<std::string> notes_;
};
