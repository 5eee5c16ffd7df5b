/*
 * Copies a descriptor's content into a nameless temporary file that stays reachable through fd_
 * alone. The constructor does all the work and sets path_ as its last step, so an early return
 * leaves the path empty and the reason in error_. The path works only while the object lives,
 * because the destructor closes the descriptor.
 */
#include "StdinCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

std::string TemporaryFolder() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

// A file without a name: O_TMPFILE, or a named one removed at once where the file
// system cannot.
int OpenUnnamed() {
  const std::string folder = TemporaryFolder();
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  // mkostemp replaces the X's in place, so name must be a writable string; afterwards it holds the
  // real name that unlink needs.
  std::string name = folder + "/dialtally-stdin-XXXXXX";
  const int named = ::mkostemp(name.data(), O_CLOEXEC);
  if (named >= 0) ::unlink(name.c_str());
  return named;
}

}  // namespace

StdinCopy::StdinCopy(int input, std::uint64_t limit) {
  fd_ = OpenUnnamed();
  if (fd_ < 0) {
    error_ = std::string("cannot make a temporary file for standard input: ") + std::strerror(errno);
    return;
  }
  char buffer[1 << 16];
  std::uint64_t total = 0;
  // Starting from a newline keeps empty input empty: no line is added to it below.
  char last = '\n';
  for (;;) {
    const ssize_t n = ::read(input, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error_ = std::string("cannot read standard input: ") + std::strerror(errno);
      return;
    }
    if (n == 0) break;
    total += static_cast<std::uint64_t>(n);
    // Checked before the write, so input of exactly limit bytes passes and the first excess read
    // is not stored.
    if (total > limit) {
      error_ = "standard input is longer than " + std::to_string(limit) + " bytes; give the log as a file";
      return;
    }
    if (!Write(buffer, static_cast<std::size_t>(n))) return;
    last = buffer[n - 1];
  }
  if (last != '\n' && !Write("\n", 1)) return;
  // Opening this path starts a new read at offset 0, so fd_ need not be rewound after the writes.
  path_ = "/proc/self/fd/" + std::to_string(fd_);
}

StdinCopy::~StdinCopy() {
  if (fd_ >= 0) ::close(fd_);
}

bool StdinCopy::Write(const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t w = ::write(fd_, data + done, size - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      error_ = std::string("cannot copy standard input to a temporary file: ") +
               (w < 0 ? std::strerror(errno) : "nothing written");
      return false;
    }
    done += static_cast<std::size_t>(w);
  }
  return true;
}
