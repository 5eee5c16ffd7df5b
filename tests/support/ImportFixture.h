#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ingest/driverlog/DriverLogImport.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "support/TempDir.h"
#include "types/LogEvent.h"

// A data directory with its registry file and Windows folder, as the program sees it.
struct ImportFixture {
  TempDir dir;
  PosixFileSystem fs;
  RegFileRegistry registry{fs, dir / "system.reg"};
  LinuxSystemInfo system{fs, registry, dir.path()};

  std::string DriverLog() { return JoinPath(system.WindowsDirectory(), "ppplog.txt"); }
  std::string SessionLog() const { return dir / "SesLog.log"; }
  void SetVersion(const std::string& versionNumber);
  ImportResult Import() { return ImportDriverLog(fs, system); }
  std::vector<LogEvent> Events();
  // The connections of the session log in the order shown: "start..end sent/received", an open one "start..".
  std::vector<std::string> Shown();
};
