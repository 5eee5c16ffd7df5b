#pragma once
#include "platform/FileSystem.h"

// Files on Linux. "Exclusive" is an advisory flock held while the file is open,
// which every copy of this program and the log simulator honour. The atomic
// replacement is FileSystem's, made of the system calls below.
class PosixFileSystem final : public FileSystem {
 public:
  std::unique_ptr<File> OpenRead(const std::string& path, bool exclusive, FileError& error) override;
  std::unique_ptr<File> OpenWrite(const std::string& path, FileError& error) override;
  std::unique_ptr<File> CreateNew(const std::string& path, FileError& error) override;
  std::unique_ptr<FileLock> LockFile(const std::string& path, bool wait, FileError& error) override;
  bool Exists(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::string& path) override;
  FileError Remove(const std::string& path) override;
  FileError Rename(const std::string& from, const std::string& to) override;
  FileError RenameNoReplace(const std::string& from, const std::string& to) override;
  FileError ClearAttributes(const std::string& path) override;
  FileError MakeFolder(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  FileError SyncDirectory(const std::string& path) override;
  std::optional<std::string> ReadWholeFile(const std::string& path, FileError& error) override;
};
