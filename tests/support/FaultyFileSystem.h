#pragma once
#include <functional>
#include <set>
#include <string>

#include "platform/FileSystem.h"

// Real files with chosen failures: the next writes fail as on a full disk, read-only
// paths refuse writing and removal until their attributes are cleared, and unreadable
// paths refuse reading, as a file at mode 0200 does for anyone but root.
class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

  int writeFailures = 0;
  // Writes that still succeed before those failures begin: a disk that fills up
  // part way through.
  int writesBeforeFailures = 0;
  std::set<std::string> readOnly;
  std::set<std::string> unreadable;
  // Called before each rename, as another process may act just then.
  std::function<void(const std::string& from, const std::string& to)> beforeRename;

  std::unique_ptr<File> OpenRead(const std::string& p, bool x, FileError& e) override;
  std::unique_ptr<File> OpenWrite(const std::string& p, FileError& e) override;
  std::unique_ptr<FileLock> LockFile(const std::string& p, bool w, FileError& e) override;
  bool Exists(const std::string& p) override;
  std::optional<std::uint64_t> FileSize(const std::string& p) override;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::string& p) override;
  FileError Remove(const std::string& p) override;
  FileError Rename(const std::string& a, const std::string& b) override;
  FileError RenameNoReplace(const std::string& a, const std::string& b) override;
  FileError ClearAttributes(const std::string& p) override;
  FileError CreateDirectories(const std::string& p) override;
  FileError SyncDirectory(const std::string& p) override;
  std::vector<std::string> ListFolder(const std::string& p) override;
  std::optional<std::string> ReadWholeFile(const std::string& p, FileError& e) override;
  FileError WriteFileAtomically(const std::string& p, std::string_view c) override;

 private:
  void MoveAttributes(const std::string& from, const std::string& to);

  FileSystem& inner_;
};
