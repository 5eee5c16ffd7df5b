#pragma once
// Where the connections come from: the Windows dial-up driver's log, or pppd's
// messages in the system journal or in syslog files. Stored in the settings,
// section "Connections".
#include <string>

#include "platform/SettingsStore.h"

enum class ConnectionSource { WindowsDriverLog, SystemJournal, PppdLogFiles };

struct ConnectionSourceSettings {
  ConnectionSource source = ConnectionSource::WindowsDriverLog;
  std::string logFile;  // PppdLogFiles: the log, whose rotated copies are read with it
  bool chosen = false;  // stored, by the user or the first start
  friend bool operator==(const ConnectionSourceSettings&, const ConnectionSourceSettings&) = default;
};

inline constexpr const char* kDefaultPppdLogFile = "/var/log/syslog";

// An unknown stored value is the driver's log, as before there was a choice.
ConnectionSourceSettings LoadConnectionSource(SettingsStore& settings);
// False when the settings could not be stored.
bool SaveConnectionSource(SettingsStore& settings, const ConnectionSourceSettings& source);
