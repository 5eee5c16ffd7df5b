#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "LineSink.h"

namespace pppsim {

// Appends to a file under an exclusive flock. The importer takes the same lock
// and then renames or deletes the file, so after locking we make sure the path
// still names the inode we hold; otherwise we reopen. Errors throw
// std::system_error or std::runtime_error.
class LockedAppend final : public LineSink {
 public:
  explicit LockedAppend(std::string path);
  ~LockedAppend() override;
  LockedAppend(const LockedAppend&) = delete;
  LockedAppend& operator=(const LockedAppend&) = delete;

  void Put(const char* data, std::size_t size) override;

  // Flushes, unlocks and closes; must be called for the data to be complete.
  void Finish();

 private:
  void OpenLocked();
  void Flush();

  std::string path_;
  int fd_ = -1;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

}  // namespace pppsim
