#include "support/ImportFixture.h"

#include "store/EventFile.h"

void ImportFixture::SetVersion(const std::string& versionNumber) {
  WriteFile(dir / "system.reg",
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion]\r\n"
            "\"VersionNumber\"=\"" +
                versionNumber + "\"\r\n");
}

std::vector<LogEvent> ImportFixture::Events() {
  std::vector<LogEvent> events;
  ReadEventFile(fs, SessionLog(), events);
  return events;
}
