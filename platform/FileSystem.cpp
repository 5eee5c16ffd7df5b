/*
 * Holds the path helpers and the file operations that can be built from a file system's basic
 * calls. Atomic replacement writes a temporary file beside the target and renames it over the
 * target; the temporary's name follows a fixed pattern, by which leftovers are later found and
 * removed. The writing, the recognizing and the removing share the same infix and digit count, so
 * these must change together.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <random>

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "log.csv" gives ".", "/log.csv" gives "/", and "/a/log.csv" gives "/a".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void File::StartWriteback(std::uint64_t, std::uint64_t) {}

FileError File::Skip(std::uint64_t bytes) {
  char buffer[65536];
  FileError error = FileError::None;
  while (bytes > 0) {
    // The minimum is taken in 64 bits before narrowing, so a huge count stays correct. Skipping
    // 100000 bytes reads 65536, then 34464.
    const std::size_t got =
        Read(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(bytes, sizeof buffer)), error);
    if (error != FileError::None) return error;
    // The end of the file is not an error, even with bytes left to skip.
    if (got == 0) break;
    bytes -= got;
  }
  return FileError::None;
}

std::unique_ptr<File> FileSystem::CreateNew(const std::string& path, FileError& error) {
  if (Exists(path)) {
    error = FileError::Exists;
    return nullptr;
  }
  return OpenWrite(path, error);
}

FileError FileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  // The source is checked first, so a missing one gives NotFound even when the target exists.
  if (!Exists(from)) return FileError::NotFound;
  if (Exists(to)) return FileError::Exists;
  return Rename(from, to);
}

namespace {
constexpr std::string_view kTemporaryInfix = ".tmp";
constexpr std::size_t kTemporaryDigits = 6;
}  // namespace

std::string TemporaryName(const std::string& path, std::uint32_t number) {
  char digits[kTemporaryDigits + 1];
  // The remainder keeps the number within six digits and the zeros pad it: 42 gives "000042",
  // 1234567 gives "234567". A longer number would be cut off by the buffer.
  std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(number % 1000000));
  return path + std::string(kTemporaryInfix) + digits;
}

bool IsTemporaryName(std::string_view name) {
  const std::size_t suffix = kTemporaryInfix.size() + kTemporaryDigits;
  // A name of just the ten suffix characters has no file it could belong to. The check also keeps
  // the subtraction below from wrapping around.
  if (name.size() <= suffix) return false;
  const std::string_view tail = name.substr(name.size() - suffix);
  return tail.substr(0, kTemporaryInfix.size()) == kTemporaryInfix &&
         std::all_of(tail.begin() + static_cast<std::ptrdiff_t>(kTemporaryInfix.size()), tail.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

FileError FileSystem::WriteFileAtomically(const std::string& path, std::string_view contents) {
  // A random name, so that two writers of the same file never share a temporary.
  std::random_device random;
  const std::string temp = TemporaryName(path, random());
  FileError e = FileError::None;
  {
    // The file lives only in this block, so it is closed before the rename or the removal.
    auto file = CreateNew(temp, e);
    // Nothing is removed here: on Exists the file of that name belongs to someone else.
    if (!file) return e;
    e = file->WriteAt(0, contents.data(), contents.size());
    // Without this the rename may reach the disk before the bytes: an empty file.
    if (e == FileError::None) e = file->Sync();
  }
  if (e == FileError::None) e = Rename(temp, path);
  if (e != FileError::None) {
    // The result is ignored, so the caller gets the error that stopped the replacement.
    Remove(temp);
    return e;
  }
  // Without this the rename itself may be lost: the old file after a power cut.
  return SyncDirectory(ParentFolder(path));
}

FileError FileSystem::MakeFolder(const std::string&) { return FileError::Other; }

bool FileSystem::IsFolder(const std::string&) { return false; }

FileError FileSystem::CreateDirectories(const std::string& path) {
  if (path.empty()) return FileError::Other;
  if (IsFolder(path)) return FileError::None;
  if (Exists(path)) return FileError::Other;  // a file by that name
  const std::string parent = ParentFolder(path);
  // Ends the recursion: "." and "/" are taken as present, and the parent of "/" is "/" itself.
  if (parent != path && parent != "." && parent != "/") {
    // Parents come first: "/a/b/c" makes "/a", then "/a/b", then "/a/b/c", leaving out those
    // already there.
    if (FileError e = CreateDirectories(parent); e != FileError::None) return e;
  }
  if (FileError e = MakeFolder(path); e != FileError::None) {
    return e == FileError::Exists && IsFolder(path) ? FileError::None : e;  // made by another process meanwhile
  }
  return SyncDirectory(parent);
}

std::vector<std::string> FileSystem::ListFolder(const std::string&) { return {}; }

std::size_t RemoveOrphanedTemporaries(FileSystem& fs, const std::string& path) {
  const std::string folder = ParentFolder(path);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string stem = path.substr(path.find_last_of('/') + 1);
  std::size_t removed = 0;
  // The exact length keeps out temporaries of files whose names merely begin alike: for "log.csv",
  // "log.csv.tmp000042" matches but "log.csv.bak.tmp000042" does not. A file that cannot be
  // removed is not counted, and the loop goes on.
  for (const std::string& name : fs.ListFolder(folder))
    if (IsTemporaryName(name) && name.size() == stem.size() + kTemporaryInfix.size() + kTemporaryDigits &&
        name.starts_with(stem) && fs.Remove(JoinPath(folder, name)) == FileError::None)
      ++removed;
  return removed;
}
