#pragma once
// Keeps a session table up to date with its session log. When the log only grew
// since the last rebuild (the same file, not shorter, its last 64 KB as they were),
// the rebuild goes on from the first event of the last row, which is the only row
// that later events can change, instead of reading the whole log again.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/FileSystem.h"
#include "store/SessionRecord.h"
#include "store/SessionTableBuilder.h"

struct RebuildResult {
  bool read = true;         // the log was read to the end it had when opened
  bool built = true;        // every error counter was stored (SessionTableBuilder::Ok)
  std::size_t fromRow = 0;  // rows from here on are new: their durations and costs are still to come
};

class IncrementalRebuild {
 public:
  // Brings table up to date with the log at path. The table must be what the last
  // call left, with durations and costs computed; anything else needs Forget first.
  RebuildResult Rebuild(FileSystem& fs, const std::string& path, SessionTable& table);

  // The next rebuild reads the whole log again.
  void Forget() { known_ = false; }

 private:
  // One read of the records from start.offset (all of them when start.row is 0) to
  // end; checks the old last block when known_. False when the old bytes changed.
  bool Pass(File& file, std::uint64_t end, SessionTable& table, const RebuildPoint& start, RebuildResult& result);

  bool known_ = false;
  std::pair<std::uint64_t, std::uint64_t> identity_;
  std::uint64_t size_ = 0;      // the whole records read
  std::uint64_t tailHash_ = 0;  // of the last block before size_
  RebuildPoint point_;
};
