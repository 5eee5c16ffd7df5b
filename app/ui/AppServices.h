#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ingest/ConnectionSourceList.h"
#include "platform/IniSettingsStore.h"

#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/PosixSystemLogFiles.h"
#include "platform/linux/RegFileRegistry.h"
#include "platform/linux/SdSystemJournal.h"
#include "platform/linux/SystemClock.h"
#include "platform/qt/QtRegionalFormats.h"

// The Linux stand-ins of the program's platform: the data directory with its
// system.reg, the settings file and the locale.
struct AppServices {
  AppServices(const std::string& dataDirectory, const std::string& settingsFile,
              const QLocale& locale = QLocale::system());

  PosixFileSystem fs;
  std::string dataDirectory;
  RegFileRegistry registry;
  LinuxSystemInfo system;
  IniSettingsStore settings;
  QtRegionalFormats formats;
  SystemClock systemClock;
  Clock* clock = &systemClock;  // what "now" is; tests set a clock of their own
  // pppd's messages, and where the first start looks for them.
  PosixSystemLogFiles logFiles;
  SdSystemJournal journal;
  std::vector<std::string> pppdLogCandidates{"/var/log/syslog", "/var/log/messages", "/var/log/ppp.log"};
  bool searchJournal = true;
  // Whether NetworkManager runs, asked only while the first start is still to choose a
  // source; nothing (tests) never offers its live links.
  std::function<bool()> networkManagerRunning;

  // The sources of connections, reading through the services above as they stand.
  ConnectionSourceList Sources();
};
