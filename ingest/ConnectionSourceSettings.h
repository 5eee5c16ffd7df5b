#pragma once
// Which source the connections come from, as the settings keep it: section
// "Connections", key "Source" (the source's key) and "LogFile".
#include <string>

#include "platform/SettingsStore.h"

struct ConnectionSourceSettings {
  std::string key{};      // as stored; a key no source has means the list's first
  std::string logFile{};  // for a source that reads a named log, with its rotated copies
  bool chosen = false;    // stored, by the user or the first start
  friend bool operator==(const ConnectionSourceSettings&, const ConnectionSourceSettings&) = default;
};

inline constexpr const char* kDefaultPppdLogFile = "/var/log/syslog";

ConnectionSourceSettings LoadConnectionSource(SettingsStore& settings);
// False when the settings could not be stored.
bool SaveConnectionSource(SettingsStore& settings, const ConnectionSourceSettings& source);
