/*
 * Answers file system calls from a map of full paths to byte buffers. Folders do not exist as
 * such: a path is only a key, so creating or syncing a directory does nothing and a listing is
 * worked out from the names. Opening for writing hands out the stored buffer itself, so its writes
 * show in Contents at once, while opening for reading hands out a copy.
 */
#include "support/MemoryFileSystem.h"

namespace {

// A file opened for writing: its bytes are the folder's.
class SharedFile final : public File {
 public:
  SharedFile(std::shared_ptr<MemoryFile> file, std::optional<std::uint64_t> capacity)
      : file_(std::move(file)), capacity_(capacity) {}

  std::size_t Read(void* buffer, std::size_t size, FileError& error) override {
    return file_->Read(buffer, size, error);
  }
  FileError WriteAt(std::uint64_t offset, const void* data, std::size_t size) override {
    if (!capacity_ || offset + size <= *capacity_) return file_->WriteAt(offset, data, size);
    // Write what fits, then fail, as a full disk does.
    if (offset < *capacity_) file_->WriteAt(offset, data, static_cast<std::size_t>(*capacity_ - offset));
    return FileError::NoSpace;
  }
  std::optional<std::uint64_t> Size() override { return file_->Size(); }
  FileError Truncate(std::uint64_t length) override { return file_->Truncate(length); }
  FileError Sync() override { return file_->Sync(); }
  std::pair<std::uint64_t, std::uint64_t> Identity() override { return file_->Identity(); }

 private:
  // Shared ownership keeps the bytes alive when the path is removed or replaced while this file is
  // open. Writes then go to a buffer that the path no longer shows.
  std::shared_ptr<MemoryFile> file_;
  // Taken over at opening, so a later change of MemoryFileSystem::capacity counts only for files
  // opened after it. It limits each file by itself, not their sum.
  std::optional<std::uint64_t> capacity_;
};

}  // namespace

std::string MemoryFileSystem::Contents(const std::string& path) const {
  const auto it = files.find(path);
  return it == files.end() ? std::string() : it->second->contents;
}

void MemoryFileSystem::Put(const std::string& path, std::string contents) {
  // Puts a new buffer in place instead of changing the old one, so files that are already open
  // keep the bytes they had.
  files[path] = std::make_shared<MemoryFile>(std::move(contents));
}

std::unique_ptr<File> MemoryFileSystem::OpenRead(const std::string& path, bool, FileError& error) {
  const auto it = files.find(path);
  if (it == files.end()) {
    error = FileError::NotFound;
    return nullptr;
  }
  error = FileError::None;
  // The copy starts at position 0 and sees no later writes. Settings for failures are not carried
  // over, only readSizes is.
  auto copy = std::make_unique<MemoryFile>(it->second->contents);
  copy->readSizes = readSizes;
  return copy;
}

std::unique_ptr<File> MemoryFileSystem::OpenWrite(const std::string& path, FileError& error) {
  // The lookup adds a null pointer for a new path, which the next line replaces. An existing file
  // keeps its contents; opening does not shorten it.
  auto& file = files[path];
  if (!file) file = std::make_shared<MemoryFile>();
  error = FileError::None;
  return std::make_unique<SharedFile>(file, capacity);
}

std::unique_ptr<FileLock> MemoryFileSystem::LockFile(const std::string&, bool, FileError& error) {
  error = FileError::None;  // one process: the lock is always free
  return std::make_unique<FileLock>();
}

bool MemoryFileSystem::Exists(const std::string& path) { return files.count(path) != 0; }

std::optional<std::uint64_t> MemoryFileSystem::FileSize(const std::string& path) {
  const auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  return it->second->contents.size();
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> MemoryFileSystem::Identity(const std::string& path) {
  const auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  // MemoryFile gives {0, 0} for every file, so the identity tells that a file exists but not
  // whether it was replaced.
  return it->second->Identity();
}

FileError MemoryFileSystem::Remove(const std::string& path) {
  return files.erase(path) ? FileError::None : FileError::NotFound;
}

FileError MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  const auto it = files.find(from);
  if (it == files.end()) return FileError::NotFound;
  // The pointer is taken out before erase makes the iterator invalid. Erasing before the insertion
  // also lets a file be renamed to its own name without being lost. A file already at the target
  // is replaced.
  auto file = it->second;
  files.erase(it);
  files[to] = std::move(file);
  return FileError::None;
}

FileError MemoryFileSystem::ClearAttributes(const std::string& path) {
  return Exists(path) ? FileError::None : FileError::NotFound;
}

FileError MemoryFileSystem::CreateDirectories(const std::string&) { return FileError::None; }

FileError MemoryFileSystem::SyncDirectory(const std::string&) { return FileError::None; }

std::optional<std::string> MemoryFileSystem::ReadWholeFile(const std::string& path, FileError& error) {
  const auto it = files.find(path);
  if (it == files.end()) {
    error = FileError::NotFound;
    return std::nullopt;
  }
  error = FileError::None;
  return it->second->contents;
}

FileError MemoryFileSystem::WriteFileAtomically(const std::string& path, std::string_view contents) {
  // Swaps the whole buffer in one step; capacity is not consulted here.
  Put(path, std::string(contents));
  return FileError::None;
}

std::vector<std::string> MemoryFileSystem::ListFolder(const std::string& path) {
  std::vector<std::string> names;
  // The path must not be empty, as back() needs a character. The closing slash keeps "/data" from
  // matching "/database/x".
  const std::string prefix = path.back() == '/' ? path : path + "/";
  // Only files directly in the folder count: for "/data", "/data/a" gives "a", while "/data/sub/b"
  // gives nothing, not even "sub". The names come out in the sorted order of the map.
  for (const auto& [name, file] : files)
    if (name.compare(0, prefix.size(), prefix) == 0 && name.find('/', prefix.size()) == std::string::npos)
      names.push_back(name.substr(prefix.size()));
  return names;
}
