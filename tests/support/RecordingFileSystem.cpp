/*
 * Passes file calls on to a MemoryFileSystem and, once a change to a file's data or name has
 * succeeded there, appends it to operations. Files get inode numbers from a counter, and the
 * path-to-inode map follows creations, renames and removals, so data changes are logged by number
 * and name changes by path. Reads, locks and queries go straight through and leave no record.
 * Folders are tracked here, as a set of paths.
 */
#include "support/RecordingFileSystem.h"

namespace {

using Kind = FileOperation::Kind;

// A file open for writing: each change is logged against its inode, wherever the
// file has been renamed to meanwhile.
class RecordingFile final : public File {
 public:
  RecordingFile(std::unique_ptr<File> file, RecordingFileSystem& owner, std::uint64_t inode)
      : file_(std::move(file)), owner_(owner), inode_(inode) {}

  std::size_t Read(void* buffer, std::size_t size, FileError& error) override {
    return file_->Read(buffer, size, error);
  }
  FileError WriteAt(std::uint64_t offset, const void* data, std::size_t size) override {
    const FileError e = file_->WriteAt(offset, data, size);
    // A failed write leaves no record. The bytes are copied, because the caller's buffer may be
    // gone when the log is read.
    if (e == FileError::None)
      owner_.Record({Kind::Write, inode_, {}, {}, offset, std::string(static_cast<const char*>(data), size)});
    return e;
  }
  std::optional<std::uint64_t> Size() override { return file_->Size(); }
  FileError Truncate(std::uint64_t length) override {
    const FileError e = file_->Truncate(length);
    if (e == FileError::None) owner_.Record({Kind::Truncate, inode_, {}, {}, length, {}});
    return e;
  }
  FileError Sync() override {
    const FileError e = file_->Sync();
    if (e == FileError::None) owner_.Record({Kind::FileSync, inode_, {}, {}, 0, {}});
    return e;
  }
  std::pair<std::uint64_t, std::uint64_t> Identity() override { return file_->Identity(); }

 private:
  std::unique_ptr<File> file_;
  RecordingFileSystem& owner_;
  std::uint64_t inode_;
};

}  // namespace

RecordingFileSystem::RecordingFileSystem(MemoryFileSystem& files) : files_(files) {
  for (const auto& [path, file] : files_.files) {
    inodes_[path] = nextInode_;
    initialNames[path] = nextInode_;
    // A copy, so later writes to the file do not alter the starting state. Two starting files take
    // inodes 1 and 2, and the first one created afterwards takes 3.
    initialContents[nextInode_] = file->contents;
    ++nextInode_;
    // Walks up from the file, so that every folder above it counts as existing.
    for (std::string folder = ParentFolder(path); folder != "/" && folder != "."; folder = ParentFolder(folder))
      folders_.insert(folder);
  }
}

std::unique_ptr<File> RecordingFileSystem::OpenRead(const std::string& path, bool exclusive, FileError& error) {
  return files_.OpenRead(path, exclusive, error);
}

std::unique_ptr<File> RecordingFileSystem::OpenWrite(const std::string& path, FileError& error) {
  auto file = files_.OpenWrite(path, error);
  if (!file) return nullptr;
  // An entry already in the map stays as it is, so opening a known path again keeps its inode and
  // logs no Create. With nextInode_ at 3, a new path gets 3 in both the map and the record, and
  // the counter moves to 4.
  auto [it, created] = inodes_.try_emplace(path, nextInode_);
  if (created) Record({Kind::Create, nextInode_++, path, {}, 0, {}});
  // The file holds a reference to this object, which must outlive it.
  return std::make_unique<RecordingFile>(std::move(file), *this, it->second);
}

std::unique_ptr<FileLock> RecordingFileSystem::LockFile(const std::string& path, bool wait, FileError& error) {
  return files_.LockFile(path, wait, error);  // a lock file holds no data
}

bool RecordingFileSystem::Exists(const std::string& path) { return files_.Exists(path); }

std::optional<std::uint64_t> RecordingFileSystem::FileSize(const std::string& path) { return files_.FileSize(path); }

std::optional<std::pair<std::uint64_t, std::uint64_t>> RecordingFileSystem::Identity(const std::string& path) {
  return files_.Identity(path);  // the same as the files it opens tell
}

FileError RecordingFileSystem::Remove(const std::string& path) {
  const FileError e = files_.Remove(path);
  if (e == FileError::None) {
    // Once the path is forgotten, writing to that name again creates a new inode, while a file
    // still open goes on logging under its old number.
    inodes_.erase(path);
    Record({Kind::Remove, 0, path, {}, 0, {}});
  }
  return e;
}

FileError RecordingFileSystem::Rename(const std::string& from, const std::string& to) {
  const FileError e = files_.Rename(from, to);
  if (e == FileError::None) {
    // The number is taken before the entry is erased, and stored last so that it survives when
    // both names are equal. An inode that was at the target loses its name.
    const std::uint64_t inode = inodes_[from];
    inodes_.erase(from);
    inodes_[to] = inode;
    Record({Kind::Rename, 0, from, to, 0, {}});
  }
  return e;
}

FileError RecordingFileSystem::ClearAttributes(const std::string& path) { return files_.ClearAttributes(path); }

FileError RecordingFileSystem::MakeFolder(const std::string& path) {
  if (folders_.count(path) || Exists(path)) return FileError::Exists;
  // Folders are made from the top down, parent first. The root is never in the set, so it is
  // compared by name.
  if (!folders_.count(ParentFolder(path)) && ParentFolder(path) != "/") return FileError::NotFound;
  folders_.insert(path);
  Record({Kind::CreateFolder, 0, path, {}, 0, {}});
  return FileError::None;
}

bool RecordingFileSystem::IsFolder(const std::string& path) { return path == "/" || folders_.count(path) != 0; }

FileError RecordingFileSystem::SyncDirectory(const std::string& path) {
  // Nothing is flushed and the path is not checked; the record's place among the other operations
  // is the whole effect.
  Record({Kind::DirectorySync, 0, path, {}, 0, {}});
  return FileError::None;
}

std::optional<std::string> RecordingFileSystem::ReadWholeFile(const std::string& path, FileError& error) {
  return files_.ReadWholeFile(path, error);
}

FileError RecordingFileSystem::WriteFileAtomically(const std::string& path, std::string_view contents) {
  // Noted before the attempt, so a replacement that fails is listed too.
  replacements.emplace_back(path, contents);
  return FileSystem::WriteFileAtomically(path, contents);
}

std::vector<std::string> RecordingFileSystem::ListFolder(const std::string& path) { return files_.ListFolder(path); }
