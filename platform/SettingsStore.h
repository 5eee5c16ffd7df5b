#pragma once
// The per-user settings store: text values addressed by section and key.
#include <optional>
#include <string>

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text; nothing when the key is absent or the store cannot be read.
  virtual std::optional<std::string> Read(const std::string& section, const std::string& key) = 0;
  // False when the text could not be stored.
  virtual bool Write(const std::string& section, const std::string& key, const std::string& value) = 0;
  // A section that does not exist is no error; false when the store could not be changed.
  virtual bool DeleteSection(const std::string& section) = 0;

  // Changes made up to the matching EndBatch reach the store together, so that a
  // crash leaves all of them or none. Batches nest; only the outermost one stores.
  // Inside a batch Write and DeleteSection only report whether the change was taken.
  virtual void BeginBatch() {}
  // False when the batch could not be stored.
  virtual bool EndBatch() { return true; }

  // The stored text, or fallback when there is none.
  std::string ReadText(const std::string& section, const std::string& key, const std::string& fallback) {
    return Read(section, key).value_or(fallback);
  }
};
