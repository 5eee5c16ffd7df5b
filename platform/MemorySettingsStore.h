#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/SettingsStore.h"

// A settings store in memory. It records every change in order and can be told
// to fail, so callers' write order and failure handling can be checked.
class MemorySettingsStore final : public SettingsStore {
 public:
  std::optional<std::string> Read(const std::string& section, const std::string& key) override;
  bool Write(const std::string& section, const std::string& key, const std::string& value) override;
  bool DeleteSection(const std::string& section) override;
  void BeginBatch() override;
  bool EndBatch() override;

  // section -> key -> text
  std::map<std::string, std::map<std::string, std::string>> sections;
  // "write Section/key=text", "delete Section", "begin", "end", in the order made.
  std::vector<std::string> journal;
  // "Section/key" of keys that can neither be read nor written.
  std::set<std::string> brokenKeys;
  bool failDeletes = false;
};
