#pragma once
#include <string>

#include "platform/IniSettingsStore.h"

#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/QtRegionalFormats.h"
#include "platform/linux/RegFileRegistry.h"
#include "platform/linux/SystemClock.h"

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
};
