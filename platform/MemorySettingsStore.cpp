/*
 * Keeps settings in nested maps and logs each change request before trying it, so refused ones
 * appear in the journal too. Batches are only logged: writes between begin and end take effect at
 * once.
 */
#include "platform/MemorySettingsStore.h"

std::optional<std::string> MemorySettingsStore::Read(const std::string& section, const std::string& key) {
  if (brokenKeys.count(section + "/" + key)) return std::nullopt;
  const auto s = sections.find(section);
  if (s == sections.end()) return std::nullopt;
  const auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

bool MemorySettingsStore::Write(const std::string& section, const std::string& key, const std::string& value) {
  journal.push_back("write " + section + "/" + key + "=" + value);
  if (brokenKeys.count(section + "/" + key)) return false;
  sections[section][key] = value;
  return true;
}

// Deleting an absent section succeeds, and brokenKeys does not prevent a deletion.
bool MemorySettingsStore::DeleteSection(const std::string& section) {
  journal.push_back("delete " + section);
  if (failDeletes) return false;
  sections.erase(section);
  return true;
}

void MemorySettingsStore::BeginBatch() { journal.push_back("begin"); }

bool MemorySettingsStore::EndBatch() {
  journal.push_back("end");
  return true;
}
