#pragma once
// The system's log files (/var/log/syslog and its rotated copies): not ours, so
// only read, never locked, and read from where the last import stopped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "types/DateTime.h"

class SystemLogFile {
 public:
  virtual ~SystemLogFile() = default;
  // Up to size bytes from offset; 0 with FileError::None at the end of the file.
  virtual std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size, FileError& error) = 0;
  virtual std::uint64_t Size() = 0;
  // Device and inode.
  virtual std::pair<std::uint64_t, std::uint64_t> Identity() = 0;
  // The local wall-clock time of its last change, which tells the year of a
  // log whose lines carry none.
  virtual DateTime ModificationTime() = 0;
};

class SystemLogFiles {
 public:
  virtual ~SystemLogFiles() = default;
  // Nothing when the file cannot be opened (error tells why: NotFound, AccessDenied, ...).
  // Opening never waits: a FIFO or device is refused (FileError::Other).
  virtual std::unique_ptr<SystemLogFile> Open(const std::string& path, FileError& error) = 0;
  // The names of the entries of a folder, to find rotated copies by; none when it
  // cannot be read.
  virtual std::vector<std::string> NamesIn(const std::string& folder) {
    (void)folder;
    return {};
  }
  // The local wall-clock time of a UTC time, for stamps that give their zone. This
  // one keeps UTC.
  virtual DateTime LocalTime(DateTime utc) { return utc; }
};
