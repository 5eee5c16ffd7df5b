/*
 * Writes the registry file of a test's data directory, and reads the session log back as raw
 * events or as short texts that a test can compare.
 */
#include "support/ImportFixture.h"

#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"

void ImportFixture::SetVersion(const std::string& versionNumber) {
  // versionNumber goes in as it is, so a quote or backslash in it would have to be escaped by the
  // caller.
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

std::vector<std::string> ImportFixture::Shown() {
  SessionTable table;
  RebuildSessionTable(fs, SessionLog(), table);
  std::vector<std::string> shown;
  for (const SessionRecord& r : table) {
    // A record without a start is left out, so the result can be shorter than the table.
    if (!r.startTime) continue;
    shown.push_back(FormatIsoDateTime(*r.startTime) + ".." + (r.endTime ? FormatIsoDateTime(*r.endTime) : "") +
                    (r.endTime ? " " + std::to_string(r.transmitted) + "/" + std::to_string(r.received) : ""));
  }
  return shown;
}
