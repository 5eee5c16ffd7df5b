#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

// A file held in memory. Reads can be made to hand over only a few bytes at a
// time, and reads or writes can be made to fail, to shake out buffering bugs.
class MemoryFile final : public File {
 public:
  explicit MemoryFile(std::string contents = {}) : contents(std::move(contents)) {}

  std::string contents;
  std::vector<std::size_t> readSizes;                     // cycled through; empty hands over all that is asked
  std::optional<std::size_t> failReadFrom;                // a read at or past this offset fails
  std::function<bool(std::uint64_t offset)> failWriteAt;  // true makes the write at that offset fail

  std::size_t Read(void* buffer, std::size_t size, FileError& error) override;
  FileError WriteAt(std::uint64_t offset, const void* data, std::size_t size) override;
  std::optional<std::uint64_t> Size() override { return contents.size(); }
  FileError Truncate(std::uint64_t length) override;
  FileError Sync() override { return FileError::None; }
  std::pair<std::uint64_t, std::uint64_t> Identity() override { return {0, 0}; }

 private:
  std::size_t position_ = 0;
  std::size_t nextSize_ = 0;
};
