#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/FileSystem.h"
#include "platform/IniDocument.h"
#include "platform/SettingsStore.h"

// The settings store as an INI file. Every change (or batch of changes) replaces
// the file atomically (temporary file, fsync, rename, folder fsync), so a crash or
// a power cut leaves the old file or the new one. A file that exists but cannot be
// read is never written over.
class IniSettingsStore final : public SettingsStore {
 public:
  IniSettingsStore(FileSystem& fs, std::string iniPath);

  std::optional<std::string> Read(const std::string& section, const std::string& key) override;
  bool Write(const std::string& section, const std::string& key, const std::string& value) override;
  bool DeleteSection(const std::string& section) override;
  void BeginBatch() override;
  bool EndBatch() override;

 private:
  // The file as it is now; nothing when it exists but cannot be read.
  std::optional<IniDocument> Load();
  bool Store(const IniDocument& doc);
  // Runs one change, on the open batch or on its own.
  template <class Change>
  bool Apply(Change change);

  FileSystem& fs_;
  std::string path_;
  std::optional<IniDocument> batch_;
  int depth_ = 0;
  bool batchOk_ = true;
};
