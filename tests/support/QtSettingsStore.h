#pragma once
#include <memory>
#include <string>

#include "platform/SettingsStore.h"

class QSettings;

// The settings store as the program kept it with QSettings before it wrote the file
// itself: the reference that IniSettingsStore's format is checked against.
class QtSettingsStore final : public SettingsStore {
 public:
  explicit QtSettingsStore(std::string iniPath);
  ~QtSettingsStore() override;

  // The program's own file: user scope, organisation and application "Tallexer"
  // ($XDG_CONFIG_HOME/Tallexer/Tallexer.ini, normally ~/.config/Tallexer/Tallexer.ini).
  static std::string DefaultPath();

  std::optional<std::string> Read(const std::string& section, const std::string& key) override;
  bool Write(const std::string& section, const std::string& key, const std::string& value) override;
  bool DeleteSection(const std::string& section) override;
  void BeginBatch() override;
  bool EndBatch() override;

 private:
  std::unique_ptr<QSettings> Open() const;
  bool Writable(const QSettings& settings) const;
  // Runs one change, on the open batch or on its own.
  template <class Change>
  bool Apply(Change change);

  std::string path_;
  std::unique_ptr<QSettings> batch_;
  int depth_ = 0;
  bool batchOk_ = true;
};
