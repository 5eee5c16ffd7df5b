#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/MemoryFile.h"

// Files held in memory, so that fuzzed bytes reach the readers and writers of the
// program without a disk. Files opened for writing share their bytes with the
// folder; files opened for reading get a copy that hands over readSizes bytes at a
// time, and a write that would make a file larger than capacity stops there, as on
// a full disk.
class MemoryFileSystem final : public FileSystem {
 public:
  std::map<std::string, std::shared_ptr<MemoryFile>> files;
  std::vector<std::size_t> readSizes;
  std::optional<std::uint64_t> capacity;

  // The bytes of a file; empty when there is none.
  std::string Contents(const std::string& path) const;
  void Put(const std::string& path, std::string contents);

  std::unique_ptr<File> OpenRead(const std::string& path, bool exclusive, FileError& error) override;
  std::unique_ptr<File> OpenWrite(const std::string& path, FileError& error) override;
  std::unique_ptr<FileLock> LockFile(const std::string& path, bool wait, FileError& error) override;
  bool Exists(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::string& path) override;
  FileError Remove(const std::string& path) override;
  FileError Rename(const std::string& from, const std::string& to) override;
  FileError ClearAttributes(const std::string& path) override;
  FileError CreateDirectories(const std::string& path) override;
  FileError SyncDirectory(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  std::optional<std::string> ReadWholeFile(const std::string& path, FileError& error) override;
  FileError WriteFileAtomically(const std::string& path, std::string_view contents) override;
};
