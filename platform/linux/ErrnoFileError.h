#pragma once
// What an errno value means to the program's file operations.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

#include "platform/FileSystem.h"

FileError FileErrorFromErrno(int e);

// Runs a read system call (read, pread) again when a signal interrupts it: the bytes
// it read, or 0 with the error.
template <typename ReadCall>
std::size_t ReadRetryingInterrupts(ReadCall read, FileError& error) {
  for (;;) {
    const ssize_t n = read();
    if (n >= 0) {
      error = FileError::None;
      return static_cast<std::size_t>(n);
    }
    if (errno != EINTR) {
      error = FileErrorFromErrno(errno);
      return 0;
    }
  }
}
