#pragma once
// The bytes of a system log file in order, from an offset: a plain file read
// where it stands, or a rotated ".gz" copy inflated from its start.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/SystemLogFiles.h"

class LogBytes {
 public:
  virtual ~LogBytes() = default;
  // Up to size bytes; 0 at the end. A read error, or damage such as a truncated
  // ".gz", ends the bytes early: error tells, and what came before stays good.
  virtual std::size_t Read(char* buffer, std::size_t size, FileError& error) = 0;
};

// path decides: a name ending in ".gz" is inflated. Starts at offset (of the
// inflated bytes for a ".gz"); fewer bytes than that give an empty source.
std::unique_ptr<LogBytes> OpenLogBytes(SystemLogFile& file, bool gzip, std::uint64_t offset);

bool IsGzipName(const std::string& path);
