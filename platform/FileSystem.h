#pragma once
// File operations the program needs, so the logic never touches the OS itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileError {
  None,
  NotFound,
  AccessDenied,  // permissions
  Busy,          // another process holds the file or lock
  NoSpace,       // disk full or file size limit
  Exists,        // the target is already there
  Other,
};

class File {
 public:
  virtual ~File() = default;
  // Sequential read; 0 bytes with FileError::None is the end of the file.
  virtual std::size_t Read(void* buffer, std::size_t size, FileError& error) = 0;
  // Moves the reading on by that many bytes (past the end is the end). This one
  // reads them and throws them away.
  virtual FileError Skip(std::uint64_t bytes);
  // Writes all bytes at the offset, or reports why not (a part may be written).
  virtual FileError WriteAt(std::uint64_t offset, const void* data, std::size_t size) = 0;
  virtual std::optional<std::uint64_t> Size() = 0;
  virtual FileError Truncate(std::uint64_t length) = 0;
  virtual FileError Sync() = 0;
  // Lets the system begin writing these bytes to the disk, so that a later Sync has
  // less to wait for. A hint: it promises nothing, and Sync is still needed.
  virtual void StartWriteback(std::uint64_t offset, std::uint64_t length);
  // Device and inode, so a caller can tell whether a path still names this file.
  virtual std::pair<std::uint64_t, std::uint64_t> Identity() = 0;
};

// An exclusive lock held until destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // exclusive: no other process may hold the file at the same time (AccessDenied if one does).
  virtual std::unique_ptr<File> OpenRead(const std::string& path, bool exclusive, FileError& error) = 0;
  // Opens for writing without truncating, creating the file when missing.
  virtual std::unique_ptr<File> OpenWrite(const std::string& path, FileError& error) = 0;
  // Opens a file that this call creates, never one already there (Exists instead).
  // This one looks first; a file system that can create exclusively does so.
  virtual std::unique_ptr<File> CreateNew(const std::string& path, FileError& error);
  // An exclusive lock on a lock file (created when missing). Without wait, nothing
  // (AccessDenied) when another process holds it.
  virtual std::unique_ptr<FileLock> LockFile(const std::string& path, bool wait, FileError& error) = 0;

  virtual bool Exists(const std::string& path) = 0;
  virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;
  virtual std::optional<std::pair<std::uint64_t, std::uint64_t>> Identity(const std::string& path) = 0;
  virtual FileError Remove(const std::string& path) = 0;
  virtual FileError Rename(const std::string& from, const std::string& to) = 0;
  // The same, but an existing target is never replaced (Exists instead). This one
  // looks first, so another writer may slip in between: a file system that can refuse
  // by itself does so and falls back on this where it cannot.
  virtual FileError RenameNoReplace(const std::string& from, const std::string& to);
  // Makes the file a normal writable file (the old read-only attribute).
  virtual FileError ClearAttributes(const std::string& path) = 0;
  // Makes the folder and any missing parents. Written here once: each folder made
  // is followed by an fsync of its parent, or a power cut may take it and all in it.
  virtual FileError CreateDirectories(const std::string& path);
  // One folder whose parent is there (Exists when the name is taken).
  virtual FileError MakeFolder(const std::string& path);
  virtual bool IsFolder(const std::string& path);
  // The names in a folder (not . and ..); nothing when it cannot be read.
  virtual std::vector<std::string> ListFolder(const std::string& path);
  // Makes renames and removals in the folder durable.
  virtual FileError SyncDirectory(const std::string& path) = 0;

  // Whole small files: read, or replace atomically. The replacement is written here
  // once, for every file system, from the calls above: a new temporary file next to
  // the target, its bytes, fsync, rename over the target, fsync of the folder.
  virtual std::optional<std::string> ReadWholeFile(const std::string& path, FileError& error) = 0;
  virtual FileError WriteFileAtomically(const std::string& path, std::string_view contents);
};

// The temporary file WriteFileAtomically writes before it renames it over path:
// path + ".tmp" + six digits.
std::string TemporaryName(const std::string& path, std::uint32_t number);
// Whether name is such a temporary of some file, left by a replacement that a power
// cut or a kill interrupted.
bool IsTemporaryName(std::string_view name);
// Removes the temporaries of the file at path that an interrupted replacement left:
// nothing reads them, and a power cut at the wrong time leaves one at every
// replacement. Call it holding the lock its writers hold, so that no replacement
// under way loses its temporary. The count removed.
std::size_t RemoveOrphanedTemporaries(FileSystem& fs, const std::string& path);

// Joins a folder and a file name with one separator.
std::string JoinPath(const std::string& folder, const std::string& name);
std::string ParentFolder(const std::string& path);
