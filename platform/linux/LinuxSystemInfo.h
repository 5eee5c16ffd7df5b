#pragma once
#include <string>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/SystemInfo.h"

// The system as the registry file describes it: "VersionNumber" and "SystemRoot"
// of HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion.
class LinuxSystemInfo final : public SystemInfo {
 public:
  LinuxSystemInfo(FileSystem& fs, Registry& registry, std::string dataDirectory);
  bool GetVersionEx(OsVersionInfo& info) override;
  std::string WindowsDirectory() override;
  std::string ProgramDirectory() override { return dataDirectory_; }

  // "4.10.1998" is platform 1, 4.10; a text that is no version number is the NT family.
  static OsVersionInfo ParseVersionNumber(const std::string& text);

 private:
  std::optional<std::string> ReadText(const char* name);
  FileSystem& fs_;
  Registry& registry_;
  std::string dataDirectory_;
};

// $XDG_DATA_HOME/Dialtally, or ~/.local/share/Dialtally.
std::string DefaultDataDirectory();
