/*
 * Serves log files as snapshots: opening one copies its bytes and identity, and later reads are
 * answered from that copy. A change to the file shows only after it is opened again.
 */
#include "support/FileSystemLogFiles.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

class WholeLogFile final : public SystemLogFile {
 public:
  WholeLogFile(std::string contents, std::pair<std::uint64_t, std::uint64_t> identity, DateTime modified)
      : contents_(std::move(contents)), identity_(identity), modified_(modified) {}

  // The end of the file is no error: of 10 bytes, a read of 4 at offset 8 gives 2, and one at
  // offset 10 gives 0 with FileError::None.
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size, FileError& error) override {
    error = FileError::None;
    // Without this the subtraction below would wrap for an offset past the end.
    if (offset >= contents_.size()) return 0;
    const std::size_t count = std::min<std::size_t>(size, contents_.size() - offset);
    std::memcpy(buffer, contents_.data() + offset, count);
    return count;
  }
  std::uint64_t Size() override { return contents_.size(); }
  std::pair<std::uint64_t, std::uint64_t> Identity() override { return identity_; }
  DateTime ModificationTime() override { return modified_; }

 private:
  std::string contents_;
  std::pair<std::uint64_t, std::uint64_t> identity_;
  DateTime modified_;
};

}  // namespace

std::unique_ptr<SystemLogFile> FileSystemLogFiles::Open(const std::string& path, FileError& error) {
  std::optional<std::string> contents = fs_.ReadWholeFile(path, error);
  const auto identity = fs_.Identity(path);
  // Checked before the identity, so that the error of the failed read reaches the caller and is
  // not replaced by NotFound.
  if (!contents) return nullptr;
  if (!identity) {  // gone since it was read
    error = FileError::NotFound;
    return nullptr;
  }
  return std::make_unique<WholeLogFile>(std::move(*contents), *identity, modified_);
}
