#include "platform/IniSettingsStore.h"

IniSettingsStore::IniSettingsStore(FileSystem& fs, std::string iniPath) : fs_(fs), path_(std::move(iniPath)) {}

std::optional<IniDocument> IniSettingsStore::Load() {
  FileError error = FileError::None;
  const auto text = fs_.ReadWholeFile(path_, error);
  if (text) return IniDocument::Parse(*text);
  // A missing file is an empty one; any other failure would lose every section.
  if (error == FileError::NotFound && !fs_.Exists(path_)) return IniDocument{};
  return std::nullopt;
}

bool IniSettingsStore::Store(const IniDocument& doc) {
  if (fs_.CreateDirectories(ParentFolder(path_)) != FileError::None) return false;
  // The start's clearing of temporaries takes this lock too, so it never removes this one's.
  FileError error = FileError::None;
  const auto lock = fs_.LockFile(path_ + ".lock", true, error);
  if (!lock) return false;
  return fs_.WriteFileAtomically(path_, doc.Serialize()) == FileError::None;
}

std::optional<std::string> IniSettingsStore::Read(const std::string& section, const std::string& key) {
  if (batch_) return batch_->Find(section, key);
  const auto doc = Load();
  return doc ? doc->Find(section, key) : std::nullopt;
}

template <class Change>
bool IniSettingsStore::Apply(Change change) {
  if (depth_ > 0) {
    if (!batchOk_) return false;
    change(*batch_);
    return true;
  }
  auto doc = Load();
  if (!doc) return false;
  change(*doc);
  return Store(*doc);
}

bool IniSettingsStore::Write(const std::string& section, const std::string& key, const std::string& value) {
  return Apply([&](IniDocument& doc) { doc.Set(section, key, value); });
}

bool IniSettingsStore::DeleteSection(const std::string& section) {
  return Apply([&](IniDocument& doc) { doc.RemoveSection(section); });
}

void IniSettingsStore::BeginBatch() {
  if (depth_++ > 0) return;
  batch_ = Load();
  batchOk_ = batch_.has_value();
  if (!batch_) batch_.emplace();
}

bool IniSettingsStore::EndBatch() {
  if (depth_ == 0) return false;
  if (--depth_ > 0) return batchOk_;
  const IniDocument doc = std::move(*batch_);
  batch_.reset();
  // A batch that cannot be stored took no change, so nothing reaches the file.
  return batchOk_ && Store(doc);
}
