/*
 * Collects lines in memory and appends them in large writes to a file it holds locked. The
 * constructor returns only with the lock on the file that the path names at that moment, and the
 * lock is kept until Finish. Put writes only when the buffer would overflow, so the last lines
 * reach the file through Finish.
 */
#include "LockedAppend.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pppsim {

namespace {

constexpr std::size_t kChunk = 1 << 20;
constexpr int kMaxReopens = 1000;

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

}  // namespace

LockedAppend::LockedAppend(std::string path) : path_(std::move(path)), buffer_(kChunk) { OpenLocked(); }

// Closes without flushing: a destructor must not throw, and Flush can.
LockedAppend::~LockedAppend() {
  if (fd_ >= 0) ::close(fd_);
}

void LockedAppend::OpenLocked() {
  for (int attempt = 0; attempt < kMaxReopens; ++attempt) {
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EINTR) continue;
      Fail("cannot open " + path_);
    }
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        // close may change errno, which Fail reads for its message.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        Fail("cannot lock " + path_);
      }
    }
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) != 0) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      Fail("cannot stat " + path_);
    }
    // The device and inode pair tells whether the path still names the locked file. A missing path
    // counts as moved away, and the next open creates the file anew.
    if (::stat(path_.c_str(), &named) == 0) {
      if (held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        fd_ = fd;
        return;
      }
    } else if (errno != ENOENT) {
      const int saved = errno;
      ::close(fd);
      errno = saved;
      Fail("cannot stat " + path_);
    }
    // The importer moved the file away while we waited for the lock.
    ::close(fd);
  }
  throw std::runtime_error(path_ + " keeps being replaced; giving up");
}

void LockedAppend::Put(const char* data, std::size_t size) {
  // Flushing first keeps the order; data larger than the whole buffer enlarges it.
  if (used_ + size > buffer_.size()) {
    Flush();
    if (size > buffer_.size()) buffer_.resize(size);
  }
  std::memcpy(buffer_.data() + used_, data, size);
  used_ += size;
}

void LockedAppend::Flush() {
  const char* p = buffer_.data();
  std::size_t left = used_;
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write " + path_);
    }
    if (n == 0) {
      errno = EIO;
      Fail("cannot write " + path_);
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  used_ = 0;
}

void LockedAppend::Finish() {
  if (fd_ < 0) return;
  Flush();
  ::flock(fd_, LOCK_UN);
  const int fd = fd_;
  // Cleared before close, so that the destructor does not close the number again when Fail throws.
  fd_ = -1;
  if (::close(fd) != 0) Fail("cannot close " + path_);
}

}  // namespace pppsim
