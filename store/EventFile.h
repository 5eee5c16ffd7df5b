#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "types/LogEvent.h"

inline constexpr const char* kSessionLogName = "SesLog.log";

// Reads every record in file order. A missing file gives an empty list and true.
// A trailing fragment shorter than a record is ignored, and a record whose date-time
// is not a date-time is skipped. Any read failure gives false with the events read so far.
bool ReadEventFile(FileSystem& fs, const std::string& path, std::vector<LogEvent>& events);

// The same reading, handing the events over block by block instead of as one list.
bool ForEachEventBlock(FileSystem& fs, const std::string& path,
                       const std::function<void(const LogEvent* events, std::size_t count)>& sink);

// The same reading, handing over the stored 14-byte records as they are, every one
// whole (the torn fragment at the end is left out), block by block, from the record
// at byte `from` on.
bool ForEachRecordBlock(FileSystem& fs, const std::string& path,
                        const std::function<void(const unsigned char* records, std::size_t count)>& sink,
                        std::uint64_t from = 0);
// The same on a file opened for reading and not read yet, up to byte `to` at most.
bool ForEachRecordBlock(File& file, const std::function<void(const unsigned char* records, std::size_t count)>& sink,
                        std::uint64_t from = 0, std::uint64_t to = UINT64_MAX);

// Appends records to an event file, always on 14-byte boundaries: a torn fragment at
// the end is cut off before the first record goes in, and a failed write is written
// over by the next one, so no gap and no overlap arise.
class EventAppender {
 public:
  EventAppender(std::unique_ptr<File> file, std::uint64_t position);

  // Opens for appending; nothing when the file cannot be opened (error tells why).
  static std::unique_ptr<EventAppender> Open(FileSystem& fs, const std::string& path, FileError& error);

  std::uint64_t StartPosition() const { return start_; }
  std::uint64_t Position() const { return position_; }

  // Queues one record; writes go out in large blocks.
  void Append(const LogEvent& event);
  // Queues whole 14-byte records as they are.
  void AppendRaw(const unsigned char* records, std::size_t count);
  // Writes what is queued. A record whose write fails is dropped and counted.
  void Flush();
  int FailedWrites() const { return failed_; }
  // Stops writing once this many records have failed (the next one is not tried).
  void SetFailureLimit(int limit) { limit_ = limit; }
  bool LimitReached() const { return failed_ >= limit_; }

  // Cuts off anything past the last record written and makes the file durable.
  FileError Commit();

 private:
  bool WriteOne(const unsigned char* record);
  void FlushFullBlock();

  std::unique_ptr<File> file_;
  std::uint64_t start_;
  std::uint64_t position_;
  std::vector<unsigned char> pending_;  // the write block, queued_ bytes of it in use
  std::size_t queued_ = 0;
  int failed_ = 0;
  int limit_ = 1 << 30;
};
