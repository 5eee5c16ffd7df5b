#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/FileSystem.h"
#include "store/ContinuedConnections.h"
#include "store/ExcludedConnections.h"
#include "store/SessionRecord.h"
#include "types/LogEvent.h"

// Where a rebuild of a longer log can go on from: the record that began the last
// row. Rows before it never change again, as later events only touch the last row.
struct RebuildPoint {
  std::uint64_t offset = 0;  // in bytes; 0 is a rebuild from the start
  std::size_t row = 0;       // the last row's index
  bool ok = true;            // what Ok() was before that record
  friend bool operator==(const RebuildPoint&, const RebuildPoint&) = default;
};

// Walks the events in log order and builds the connections they describe.
class SessionTableBuilder {
 public:
  // Starts the table over as one blank record; eventCount is how many events will come, if known.
  explicit SessionTableBuilder(SessionTable& table, std::size_t eventCount = 0);
  // Goes on from a point of an earlier build of this table: drops the rows from its
  // row on and expects the records from its offset on. The rows kept must be those of
  // that build (what durations and costs did to them stays).
  SessionTableBuilder(SessionTable& table, const RebuildPoint& from);
  void Add(const LogEvent& event);
  // Where the exclusion records go; without it they are passed over like any record
  // that makes no connection.
  void CollectExclusions(ExcludedConnections* exclusions) { exclusions_ = exclusions; }
  // Stored records in log order; a record whose date-time is none is skipped, as
  // reading skips it.
  void AddRecords(const unsigned char* records, std::size_t count);
  // Joins the rests of connections to the rows they continue (store/ContinuedConnections.h),
  // as far as the events so far tell; the marks of rests whose row is not in the table go
  // to unjoined, when given. Rows and the point of LastRowPoint() change with it.
  void JoinContinued(std::vector<ContinuationMark>* unjoined = nullptr);
  // Whether a continuation record was read: it changes a row before the last one.
  bool SawContinuation() const { return sawContinuation_; }
  // False once an error counter was out of the 16-bit range and was not stored.
  bool Ok() const { return ok_; }
  // Where a later rebuild can go on from, as far as AddRecords saw.
  const RebuildPoint& LastRowPoint() const { return lastRow_; }

 private:
  SessionTable& table_;
  ExcludedConnections* exclusions_ = nullptr;
  std::vector<ContinuationMark> continuations_;  // not joined yet
  bool sawContinuation_ = false;
  std::optional<LogEvent> highPart_;  // the high part of a large byte count, waiting for its bytes event
  bool open_ = false;
  bool ok_ = true;
  std::uint64_t offset_ = 0;  // of the next record AddRecords gets
  RebuildPoint lastRow_;
};

// Replaces table by the connections the events describe, in order of their start
// (store/StartOrder.h), each flagged as the exclusion records among the events say. The table is complete either way;
// false means an error counter was out of the 16-bit range and was not stored.
bool BuildSessionTable(const std::vector<LogEvent>& events, SessionTable& table);

// Reads the session log and rebuilds the table in one pass, without holding the
// list of events, in order of their start as BuildSessionTable gives them. False
// when the file could not be read to its end (the table then holds what was read);
// buildOk is false when a counter was not stored.
bool RebuildSessionTable(FileSystem& fs, const std::string& path, SessionTable& table, bool* buildOk = nullptr);

// The same from a point of an earlier build of this table (see SessionTableBuilder),
// with the rows in log order; point becomes the one of the new build. The exclusion
// records read go to exclusions when given; their flags are not set here.
bool ContinueSessionTable(FileSystem& fs, const std::string& path, SessionTable& table, RebuildPoint& point,
                          bool* buildOk = nullptr, ExcludedConnections* exclusions = nullptr);
