/*
 * Treats a string as a file, with short reads and failures that a test can switch on. Reads
 * advance a position of their own, while writes name their offset and leave that position alone.
 */
#include "support/MemoryFile.h"

#include <algorithm>
#include <cstring>

std::size_t MemoryFile::Read(void* buffer, std::size_t size, FileError& error) {
  if (failReadFrom && position_ >= *failReadFrom) {
    error = FileError::Other;
    return 0;
  }
  error = FileError::None;
  std::size_t n = std::min(size, contents.size() - position_);
  // With readSizes {1, 3} the reads give at most 1, 3, 1, 3 bytes and so on.
  if (!readSizes.empty()) n = std::min(n, readSizes[nextSize_++ % readSizes.size()]);
  // Bytes before the failing offset still arrive: with failReadFrom 10 and position 8, a read of 4
  // gives 2 bytes and the next one fails.
  if (failReadFrom) n = std::min(n, *failReadFrom - position_);
  std::memcpy(buffer, contents.data() + position_, n);
  position_ += n;
  return n;
}

FileError MemoryFile::WriteAt(std::uint64_t offset, const void* data, std::size_t size) {
  if (failWriteAt && failWriteAt(offset)) return FileError::NoSpace;
  // A write past the end fills the gap with zero bytes.
  if (contents.size() < offset + size) contents.resize(offset + size, '\0');
  std::memcpy(contents.data() + offset, data, size);
  return FileError::None;
}

FileError MemoryFile::Truncate(std::uint64_t length) {
  contents.resize(length, '\0');
  return FileError::None;
}
