#pragma once
#include "platform/SystemLogFiles.h"

// Log files opened read-only with their own descriptor, so a file renamed or
// deleted while it is read is still read to its end.
class PosixSystemLogFiles final : public SystemLogFiles {
 public:
  std::unique_ptr<SystemLogFile> Open(const std::string& path, FileError& error) override;
  std::vector<std::string> NamesIn(const std::string& folder) override;
  DateTime LocalTime(DateTime utc) override;
};
