/*
 * Opens a log file, checks that it is a regular file, and hands the descriptor to an object whose
 * reads and queries all go through it. As no query goes back to the path, size, identity and
 * contents describe the same file even after a rename. File times and UTC moments pass through one
 * conversion to local wall-clock time, which gives a default DateTime when it fails.
 */
#include "platform/linux/PosixSystemLogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "platform/linux/ErrnoFileError.h"
#include "platform/linux/FolderNames.h"

namespace {

// 1970-01-01 00:00 in seconds since 1899-12-30.
constexpr std::int64_t kUnixEpoch = std::int64_t{25569} * kSecondsPerDay;

// The local wall-clock time of a moment of the system's clock.
DateTime LocalWallClock(time_t t) {
  // tm counts years from 1900 and months from 0, hence the additions. A leap second may arrive as
  // 60 and is folded into 59.
  std::tm local{};
  if (!::localtime_r(&t, &local)) return DateTime{};
  return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59))
      .value_or(DateTime{});
}

class PosixSystemLogFile final : public SystemLogFile {
 public:
  explicit PosixSystemLogFile(int fd) : fd_(fd) {}
  // The object owns the descriptor and closes it once; a copy would close the same number a second
  // time, so copying is deleted.
  ~PosixSystemLogFile() override { ::close(fd_); }
  PosixSystemLogFile(const PosixSystemLogFile&) = delete;
  PosixSystemLogFile& operator=(const PosixSystemLogFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size, FileError& error) override {
    // pread takes its own offset and leaves the descriptor's position alone, so reads may come in
    // any order.
    return ReadRetryingInterrupts([&] { return ::pread(fd_, buffer, size, static_cast<off_t>(offset)); }, error);
  }

  std::uint64_t Size() override {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  }

  // Device and inode together name a file on this machine and survive a rename; {0, 0} means that
  // fstat failed.
  std::pair<std::uint64_t, std::uint64_t> Identity() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return {0, 0};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  }

  DateTime ModificationTime() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return DateTime{};
    return LocalWallClock(st.st_mtim.tv_sec);
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<SystemLogFile> PosixSystemLogFiles::Open(const std::string& path, FileError& error) {
  // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever; only a
  // regular file is read, and reads of it never wait anyway.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return nullptr;
  }
  struct stat st {};
  // Checked on the descriptor, not the path, so the file tested is the file read. A folder can be
  // opened read-only too and is turned away here.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = FileError::Other;
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  error = FileError::None;
  return std::make_unique<PosixSystemLogFile>(fd);
}

std::vector<std::string> PosixSystemLogFiles::NamesIn(const std::string& folder) { return FolderNames(folder); }

DateTime PosixSystemLogFiles::LocalTime(DateTime utc) {
  // DateTime counts seconds from 1899-12-30, so a value equal to kUnixEpoch becomes 0.
  const std::int64_t unixSeconds = utc.seconds - kUnixEpoch;
  return LocalWallClock(static_cast<time_t>(unixSeconds));
}
