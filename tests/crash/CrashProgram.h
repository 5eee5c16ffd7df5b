#pragma once
// The program on a given file system, as the next start after a power cut runs it:
// the main window's model with the services of Linux and test doubles for the view.
#include <memory>
#include <string>

#include "app/ModelFixture.h"
#include "app/core/MainWindowPresenter.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/IniSettingsStore.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/RegFileRegistry.h"
#include "sources/ConnectionSources.h"
#include "support/FileSystemLogFiles.h"
#include "support/RecordingPenSurface.h"
#include "support/RecordingStatus.h"
#include "support/ScriptedBoxes.h"

inline const std::string kCrashDataDir = "/data";
inline const std::string kCrashWindowsDir = "/data/WINDOWS";
inline const std::string kCrashSettingsPath = "/config/Tallexer/Tallexer.ini";
inline const std::string kCrashRegistryPath = "/data/system.reg";

struct CrashProgram {
  explicit CrashProgram(FileSystem& fs);

  // Loads and activates the main window: the old-log offer, recovery and import.
  MainWindowPresenter& Start();

  FileSystem& fs;
  RegFileRegistry registry;
  LinuxSystemInfo system;
  IniSettingsStore settings;
  FixedRegionalFormats formats;
  ScriptedBoxes boxes;
  ManualTimer timer;
  FixedClock clock{*MakeDateTime(1998, 6, 15, 12, 0, 0)};
  // pppd's log, when the settings choose it, is on the same files.
  FileSystemLogFiles logFiles{fs, clock.now};
  ConnectionSourceList sources = MakeConnectionSources({fs, system, &logFiles});
  RecordingView view;
  RecordingStatus statBar;
  RecordingPenSurface enable{1335, 480};
  std::unique_ptr<MainWindowPresenter> model;
};
