#include "platform/linux/PosixSystemLogFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "platform/linux/ErrnoFileError.h"

namespace {

class PosixSystemLogFile final : public SystemLogFile {
 public:
  explicit PosixSystemLogFile(int fd) : fd_(fd) {}
  ~PosixSystemLogFile() override { ::close(fd_); }
  PosixSystemLogFile(const PosixSystemLogFile&) = delete;
  PosixSystemLogFile& operator=(const PosixSystemLogFile&) = delete;

  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size, FileError& error) override {
    return ReadRetryingInterrupts([&] { return ::pread(fd_, buffer, size, static_cast<off_t>(offset)); }, error);
  }

  std::uint64_t Size() override {
    struct stat st {};
    return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
  }

  std::pair<std::uint64_t, std::uint64_t> Identity() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return {0, 0};
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  }

  DateTime ModificationTime() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return DateTime{};
    std::tm local{};
    const time_t t = st.st_mtim.tv_sec;
    if (!::localtime_r(&t, &local)) return DateTime{};
    return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        std::min(local.tm_sec, 59))
        .value_or(DateTime{});
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<SystemLogFile> PosixSystemLogFiles::Open(const std::string& path, FileError& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = FileErrorFromErrno(errno);
    return nullptr;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    error = FileError::Other;
    return nullptr;
  }
  error = FileError::None;
  return std::make_unique<PosixSystemLogFile>(fd);
}
