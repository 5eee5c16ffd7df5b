#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "support/MemoryFileSystem.h"

// One change a program made to its files, as the disk sees it.
struct FileOperation {
  enum class Kind { Create, Write, Truncate, Rename, Remove, FileSync, DirectorySync, CreateFolder };
  Kind kind;
  std::uint64_t inode = 0;   // Create, Write, Truncate, FileSync
  std::string path;          // Create, Rename (from), Remove, DirectorySync, CreateFolder
  std::string to;            // Rename
  std::uint64_t offset = 0;  // Write; Truncate's length
  std::string data;          // Write
};

// Files in memory that log every change in order, so that the states a power cut
// may leave can be built from the log. Whole-file replacement and the rename that
// keeps a target are FileSystem's own, the code that ships, run on these calls.
class RecordingFileSystem final : public FileSystem {
 public:
  // Every file the memory file system holds counts as durable.
  explicit RecordingFileSystem(MemoryFileSystem& files);

  // The durable files at the start, by inode, and where each was.
  std::map<std::string, std::uint64_t> initialNames;
  std::map<std::uint64_t, std::string> initialContents;
  std::vector<FileOperation> operations;
  // Each whole-file replacement: the path and the new contents.
  std::vector<std::pair<std::string, std::string>> replacements;

  std::unique_ptr<File> OpenRead(const std::string& path, bool exclusive, FileError& error) override;
  std::unique_ptr<File> OpenWrite(const std::string& path, FileError& error) override;
  std::unique_ptr<FileLock> LockFile(const std::string& path, bool wait, FileError& error) override;
  bool Exists(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
  std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::string& path) override;
  FileError Remove(const std::string& path) override;
  FileError Rename(const std::string& from, const std::string& to) override;
  FileError ClearAttributes(const std::string& path) override;
  FileError MakeFolder(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  FileError SyncDirectory(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  std::optional<std::string> ReadWholeFile(const std::string& path, FileError& error) override;
  FileError WriteFileAtomically(const std::string& path, std::string_view contents) override;

  void Record(FileOperation operation) { operations.push_back(std::move(operation)); }

 private:
  MemoryFileSystem& files_;
  std::map<std::string, std::uint64_t> inodes_;  // path -> inode, as it is now
  std::uint64_t nextInode_ = 1;
  std::set<std::string> folders_;  // those of the files at the start, and those made since
};
