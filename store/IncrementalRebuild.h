#pragma once
// Keeps a session table up to date with its session log. When the log only grew
// since the last rebuild (the same file, not shorter, its last 64 KB as they were),
// the rebuild goes on from the first event of the log's last connection, which is the
// only one that later events can change, instead of reading the whole log again.
// The rows are in order of their start (store/StartOrder.h), so a new connection
// that began before others lands among them.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/FileSystem.h"
#include "store/SessionRecord.h"
#include "store/SessionTableBuilder.h"

struct RebuildResult {
  bool read = true;   // the log was read to the end it had when opened
  bool built = true;  // every error counter was stored (SessionTableBuilder::Ok)
  // Rows from here on are new, or moved and taken back to how the events give them:
  // their durations and costs are still to come.
  std::size_t fromRow = 0;
};

class IncrementalRebuild {
 public:
  // Brings table up to date with the log at path. The table must be what the last
  // call left, with durations and costs computed from its fromRow (every start moved
  // by the same additional connect seconds) and no row moved; anything else needs
  // Forget first.
  RebuildResult Rebuild(FileSystem& fs, const std::string& path, SessionTable& table);

  // The next rebuild reads the whole log again.
  void Forget() { known_ = false; }

 private:
  // One read of the records from start.offset (all of them when start.row is 0) to
  // end; checks the old last block when known_. False when the old bytes changed.
  bool Pass(File& file, std::uint64_t end, SessionTable& table, const RebuildPoint& start, RebuildResult& result);
  // After a pass that made the rows from result.fromRow on: puts them in start order
  // among the others and notes where the log's last connection went.
  void Order(SessionTable& table, RebuildResult& result, std::int64_t moved);

  bool known_ = false;
  std::pair<std::uint64_t, std::uint64_t> identity_;
  std::uint64_t size_ = 0;      // the whole records read
  std::uint64_t tailHash_ = 0;  // of the last block before size_
  RebuildPoint point_;
  std::size_t lastAt_ = 0;             // the row of the log's last connection
  std::optional<DateTime> lastStart_;  // its start as the events give it
  // Every exclusion record of the log: one appended after a connection may name any
  // earlier one, and a pass reads only the log's end.
  ExcludedConnections exclusions_;
};
