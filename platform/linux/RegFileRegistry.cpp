/*
 * Answers registry calls from a text file that is loaded and parsed again for each open, query and
 * write. A handle stands only for a key path in open_, so no document is held between calls and
 * changes made by another process are seen by the next one. Failures to load, lock or write are
 * all reported as ERROR_ACCESS_DENIED.
 */
#include "platform/linux/RegFileRegistry.h"

#include "platform/linux/RegDocument.h"

namespace {

// Reads the document; a missing file is an empty registry, an unreadable one fails.
std::optional<RegDocument> Load(FileSystem& fs, const std::string& path) {
  FileError error = FileError::None;
  auto text = fs.ReadWholeFile(path, error);
  if (!text) {
    // Only a missing file may count as empty. If another read error did, SetValue would replace
    // the existing contents with a single value.
    if (error == FileError::NotFound) return RegDocument{};
    return std::nullopt;
  }
  return RegDocument::Parse(*text);
}

}  // namespace

RegFileRegistry::RegFileRegistry(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

std::int32_t RegFileRegistry::OpenKey(std::string_view path, std::uint32_t, Handle& key) {
  // The handle stays 0 on failure, and the counter skips 0 when it wraps, so 0 never names an open
  // key.
  key = 0;
  const auto doc = Load(fs_, path_);
  if (!doc) return ERROR_ACCESS_DENIED;
  if (!doc->KeyExists(path)) return ERROR_FILE_NOT_FOUND;
  key = next_++;
  if (next_ == 0) next_ = 1;
  open_[key] = std::string(path);
  return ERROR_SUCCESS;
}

std::int32_t RegFileRegistry::QueryValue(Handle key, std::string_view name, std::uint32_t& type, std::string* data,
                                         std::uint32_t& size) {
  const auto it = open_.find(key);
  if (it == open_.end()) return ERROR_INVALID_HANDLE;
  const auto doc = Load(fs_, path_);
  if (!doc) return ERROR_ACCESS_DENIED;
  const RegValue* value = doc->Find(it->second, name);
  if (!value) return ERROR_FILE_NOT_FOUND;
  type = value->type;
  // Without a data pointer only type and size are reported. If the given size is 4 and the value
  // has 10 bytes, size becomes 10 and data is left unchanged.
  if (data) {
    if (size < value->data.size()) {
      size = static_cast<std::uint32_t>(value->data.size());
      return ERROR_MORE_DATA;
    }
    *data = value->data;
  }
  size = static_cast<std::uint32_t>(value->data.size());
  return ERROR_SUCCESS;
}

std::int32_t RegFileRegistry::SetValue(Handle key, std::string_view name, std::uint32_t type, std::string_view data) {
  const auto it = open_.find(key);
  if (it == open_.end()) return ERROR_INVALID_HANDLE;
  FileError error = FileError::None;
  // Another copy of the program may write at the same moment: read, change and
  // replace the file under one lock so neither write is lost.
  const auto lock = fs_.LockFile(path_ + ".lock", true, error);
  if (!lock) return ERROR_ACCESS_DENIED;
  // Loaded only once the lock is held; lock lives until the return, so it covers the replacement
  // as well.
  auto doc = Load(fs_, path_);
  if (!doc) return ERROR_ACCESS_DENIED;
  doc->Set(it->second, RegValue{std::string(name), type, std::string(data)});
  return fs_.WriteFileAtomically(path_, doc->Serialize()) == FileError::None ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

void RegFileRegistry::CloseKey(Handle key) { open_.erase(key); }
