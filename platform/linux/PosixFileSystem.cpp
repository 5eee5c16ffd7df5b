/*
 * Carries out the program's file operations with POSIX calls and turns each failure into a
 * FileError. The open functions hold a new descriptor in Fd while they check or lock it, then hand
 * it to a PosixFile or PosixLock, which closes it when destroyed. Locks are flock locks, so they
 * bind only programs that also ask for one. Functions that take a path look it up afresh, whereas
 * those of an open file stay with that file even after it is renamed.
 */
#include "platform/linux/PosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/linux/BackgroundWriteback.h"
#include "platform/linux/ErrnoFileError.h"
#include "platform/linux/FolderNames.h"

namespace {

// Closes the descriptor on every early return, unless Release has passed it on to a new owner.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Get() const { return fd_; }
  int Release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Read and Skip share the descriptor's file position; WriteAt takes its own offset and leaves that
// position alone.
class PosixFile final : public File {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override {
    writeback_.reset();  // its thread uses the descriptor
    ::close(fd_);
  }

  std::size_t Read(void* buffer, std::size_t size, FileError& error) override {
    return ReadRetryingInterrupts([&] { return ::read(fd_, buffer, size); }, error);
  }

  // Moving past the end is no error for a regular file; the next Read then gives 0 bytes.
  FileError Skip(std::uint64_t bytes) override {
    return ::lseek(fd_, static_cast<off_t>(bytes), SEEK_CUR) < 0 ? FileErrorFromErrno(errno) : FileError::None;
  }

  FileError WriteAt(std::uint64_t offset, const void* data, std::size_t size) override {
    const auto* p = static_cast<const char*>(data);
    // pwrite may take only part of the data: if it takes 4096 of 10000 bytes, the next round
    // writes 5904 from 4096 further on.
    while (size > 0) {
      const ssize_t n = ::pwrite(fd_, p, size, static_cast<off_t>(offset));
      if (n < 0) {
        if (errno == EINTR) continue;
        return FileErrorFromErrno(errno);
      }
      // Without this, a write that makes no progress would repeat forever.
      if (n == 0) return FileError::NoSpace;
      p += n;
      offset += static_cast<std::uint64_t>(n);
      size -= static_cast<std::size_t>(n);
    }
    return FileError::None;
  }

  std::optional<std::uint64_t> Size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
  }

  FileError Truncate(std::uint64_t length) override {
    return ::ftruncate(fd_, static_cast<off_t>(length)) == 0 ? FileError::None : FileErrorFromErrno(errno);
  }

  FileError Sync() override { return ::fsync(fd_) == 0 ? FileError::None : FileErrorFromErrno(errno); }

  void StartWriteback(std::uint64_t offset, std::uint64_t length) override {
    // A file that never asks for writeback starts no thread.
    if (!writeback_) writeback_ = std::make_unique<BackgroundWriteback>(fd_);
    writeback_->Request(offset, length);
  }

  std::pair<std::uint64_t, std::uint64_t> Identity() override {
    struct stat st {};
    // Failure gives the pair 0, 0 here, while the lookup by path gives nothing.
    if (::fstat(fd_, &st) != 0) return {0, 0};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  }

 private:
  int fd_;
  std::unique_ptr<BackgroundWriteback> writeback_;  // made by the first large append
};

class PosixLock final : public FileLock {
 public:
  explicit PosixLock(int fd) : fd_(fd) {}
  ~PosixLock() override { ::close(fd_); }  // closing releases the flock
 private:
  int fd_;
};

// On failure errno is still flock's, and the callers read it to tell a lock held elsewhere from
// other errors. A signal during a wait only starts the wait again.
bool TakeFlock(int fd, bool wait) {
  for (;;) {
    if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) return true;
    if (errno != EINTR) return false;
  }
}

std::unique_ptr<File> Open(const std::string& path, int flags, FileError& error) {
  Fd fd(::open(path.c_str(), flags, 0644));
  if (fd.Get() < 0) {
    error = FileErrorFromErrno(errno);
    return nullptr;
  }
  error = FileError::None;
  return std::make_unique<PosixFile>(fd.Release());
}

}  // namespace

std::unique_ptr<File> PosixFileSystem::OpenRead(const std::string& path, bool exclusive, FileError& error) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    error = FileErrorFromErrno(errno);
    return nullptr;
  }
  struct stat st {};
  // Opening a folder for reading succeeds on Linux, so it has to be refused here, before a caller
  // tries to read it.
  if (::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode)) {
    error = FileError::Other;
    return nullptr;
  }
  // The lock is tried once without waiting; a file locked elsewhere gives Busy.
  if (exclusive && !TakeFlock(fd.Get(), false)) {
    error = errno == EWOULDBLOCK ? FileError::Busy : FileErrorFromErrno(errno);
    return nullptr;
  }
  error = FileError::None;
  return std::make_unique<PosixFile>(fd.Release());
}

std::unique_ptr<File> PosixFileSystem::OpenWrite(const std::string& path, FileError& error) {
  // There is no O_TRUNC, so an existing file keeps its contents; a caller that wants it shorter
  // uses Truncate.
  return Open(path, O_RDWR | O_CREAT | O_CLOEXEC, error);
}

std::unique_ptr<File> PosixFileSystem::CreateNew(const std::string& path, FileError& error) {
  // O_EXCL makes the check and the creation one step: of two callers racing for a name, one gets
  // the file and the other Exists.
  return Open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, error);
}

std::unique_ptr<FileLock> PosixFileSystem::LockFile(const std::string& path, bool wait, FileError& error) {
  int raw = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock needs no write access, so an existing lock file still serves. If this open fails too,
  // its error is the one reported: NotFound when the lock file is missing.
  if (raw < 0) raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a read-only folder
  Fd fd(raw);
  if (fd.Get() < 0) {
    error = FileErrorFromErrno(errno);
    return nullptr;
  }
  if (!TakeFlock(fd.Get(), wait)) {
    error = errno == EWOULDBLOCK ? FileError::Busy : FileErrorFromErrno(errno);
    return nullptr;
  }
  error = FileError::None;
  return std::make_unique<PosixLock>(fd.Release());
}

bool PosixFileSystem::Exists(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link whose target is gone counts as absent.
  return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::uint64_t> PosixFileSystem::FileSize(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> PosixFileSystem::Identity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return std::pair{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

FileError PosixFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) == 0 ? FileError::None : FileErrorFromErrno(errno);
}

FileError PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  // An existing file at the target is replaced in one step; RenameNoReplace is the call that keeps
  // it.
  return ::rename(from.c_str(), to.c_str()) == 0 ? FileError::None : FileErrorFromErrno(errno);
}

FileError PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return FileError::None;
  // These two codes can mean that the flag or the call is not supported. Others are final, such as
  // EEXIST for a target that exists, which becomes Exists.
  if (errno != EINVAL && errno != ENOSYS) return FileErrorFromErrno(errno);
  // A file system that cannot refuse by itself: look first. Callers hold a lock that
  // keeps every other writer of the target away meanwhile.
  return FileSystem::RenameNoReplace(from, to);
}

FileError PosixFileSystem::ClearAttributes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return FileErrorFromErrno(errno);
  // Adds read and write for the owner and keeps the other permission bits: 0444 becomes 0644.
  const mode_t mode = (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
  return ::chmod(path.c_str(), mode) == 0 ? FileError::None : FileErrorFromErrno(errno);
}

FileError PosixFileSystem::MakeFolder(const std::string& path) {
  // Makes the last folder of the path only; a missing parent gives NotFound, and a folder already
  // there gives Exists.
  return ::mkdir(path.c_str(), 0755) == 0 ? FileError::None : FileErrorFromErrno(errno);
}

bool PosixFileSystem::IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> PosixFileSystem::ListFolder(const std::string& path) { return FolderNames(path); }

FileError PosixFileSystem::SyncDirectory(const std::string& path) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) return FileErrorFromErrno(errno);
  // Some file systems cannot sync a folder and answer EINVAL; that counts as success, so callers
  // do not fail there.
  return ::fsync(fd.Get()) == 0 || errno == EINVAL ? FileError::None : FileErrorFromErrno(errno);
}

std::optional<std::string> PosixFileSystem::ReadWholeFile(const std::string& path, FileError& error) {
  auto file = OpenRead(path, false, error);
  if (!file) return std::nullopt;
  std::string contents;
  char buffer[65536];
  for (;;) {
    // Reads until a call gives 0 bytes instead of relying on the file's size, so a file that grows
    // meanwhile is still read to its end. An error drops what was read so far, and callers never
    // get a partial text.
    const std::size_t n = file->Read(buffer, sizeof buffer, error);
    if (error != FileError::None) return std::nullopt;
    if (n == 0) return contents;
    contents.append(buffer, n);
  }
}
