/*
 * Passes file operations on to the inner file system, except where the public counters and path
 * sets ask for a failure. A refused path gets AccessDenied before the inner file system is
 * touched. Files opened for writing come back wrapped, and the wrapper draws on the owner's
 * counters, so one budget of good and failing writes is shared by all files open at the time.
 */
#include "support/FaultyFileSystem.h"

namespace {

class FaultyFile final : public File {
 public:
  FaultyFile(std::unique_ptr<File> inner, int& failures, int& before)
      : inner_(std::move(inner)), failures_(failures), before_(before) {}
  std::size_t Read(void* b, std::size_t n, FileError& e) override { return inner_->Read(b, n, e); }
  // The writes that may succeed are used up first, then the failures, and after that writes pass
  // again. With before_ at 2 and failures_ at 1, writes one and two go through, the third returns
  // NoSpace without touching the inner file, and the fourth goes through.
  FileError WriteAt(std::uint64_t off, const void* d, std::size_t n) override {
    if (before_ > 0) {
      --before_;
    } else if (failures_ > 0) {
      --failures_;
      return FileError::NoSpace;
    }
    return inner_->WriteAt(off, d, n);
  }
  std::optional<std::uint64_t> Size() override { return inner_->Size(); }
  FileError Truncate(std::uint64_t l) override { return inner_->Truncate(l); }
  FileError Sync() override { return inner_->Sync(); }
  std::pair<std::uint64_t, std::uint64_t> Identity() override { return inner_->Identity(); }

 private:
  std::unique_ptr<File> inner_;
  // These refer to the counters of the FaultyFileSystem, which must therefore outlive the file; a
  // test may change them while the file is open.
  int& failures_;
  int& before_;
};

}  // namespace

std::unique_ptr<File> FaultyFileSystem::OpenRead(const std::string& p, bool x, FileError& e) {
  if (unreadable.count(p)) {
    e = FileError::AccessDenied;
    return nullptr;
  }
  return inner_.OpenRead(p, x, e);
}

std::unique_ptr<File> FaultyFileSystem::OpenWrite(const std::string& p, FileError& e) {
  if (readOnly.count(p)) {
    e = FileError::AccessDenied;
    return nullptr;
  }
  auto f = inner_.OpenWrite(p, e);
  return f ? std::make_unique<FaultyFile>(std::move(f), writeFailures, writesBeforeFailures) : nullptr;
}

std::unique_ptr<FileLock> FaultyFileSystem::LockFile(const std::string& p, bool w, FileError& e) {
  return inner_.LockFile(p, w, e);
}
bool FaultyFileSystem::Exists(const std::string& p) { return inner_.Exists(p); }
std::optional<std::uint64_t> FaultyFileSystem::FileSize(const std::string& p) { return inner_.FileSize(p); }
std::optional<std::pair<std::uint64_t, std::uint64_t>> FaultyFileSystem::Identity(const std::string& p) {
  return inner_.Identity(p);
}
FileError FaultyFileSystem::Remove(const std::string& p) {
  return readOnly.count(p) ? FileError::AccessDenied : inner_.Remove(p);
}
void FaultyFileSystem::MoveAttributes(const std::string& from, const std::string& to) {
  for (std::set<std::string>* attribute : {&readOnly, &unreadable}) {
    // erase returns how many entries it removed, so the new path is marked only if the old one
    // was.
    if (attribute->erase(from)) attribute->insert(to);
  }
}
FileError FaultyFileSystem::Rename(const std::string& a, const std::string& b) {
  // The hook runs before the inner call, so whatever it does to either path is what the rename
  // meets.
  if (beforeRename) beforeRename(a, b);
  const FileError e = inner_.Rename(a, b);
  if (e == FileError::None) MoveAttributes(a, b);
  return e;
}
FileError FaultyFileSystem::RenameNoReplace(const std::string& a, const std::string& b) {
  if (beforeRename) beforeRename(a, b);
  const FileError e = inner_.RenameNoReplace(a, b);
  if (e == FileError::None) MoveAttributes(a, b);
  return e;
}
FileError FaultyFileSystem::ClearAttributes(const std::string& p) {
  readOnly.erase(p);
  return inner_.ClearAttributes(p);
}
FileError FaultyFileSystem::CreateDirectories(const std::string& p) { return inner_.CreateDirectories(p); }
FileError FaultyFileSystem::SyncDirectory(const std::string& p) { return inner_.SyncDirectory(p); }
std::vector<std::string> FaultyFileSystem::ListFolder(const std::string& p) { return inner_.ListFolder(p); }
std::optional<std::string> FaultyFileSystem::ReadWholeFile(const std::string& p, FileError& e) {
  if (unreadable.count(p)) {
    e = FileError::AccessDenied;
    return std::nullopt;
  }
  return inner_.ReadWholeFile(p, e);
}
FileError FaultyFileSystem::WriteFileAtomically(const std::string& p, std::string_view c) {
  // Neither readOnly nor the write counters apply here.
  return inner_.WriteFileAtomically(p, c);
}
