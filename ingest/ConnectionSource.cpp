/*
 * Loads and saves which source the connections come from, with the log file's path, as two entries
 * of one settings section.
 */
#include "ingest/ConnectionSource.h"

namespace {
constexpr const char* kSection = "Connections";
constexpr const char* kSourceKey = "Source";
constexpr const char* kLogFileKey = "LogFile";
}  // namespace

ConnectionSourceSettings LoadConnectionSource(SettingsStore& settings) {
  ConnectionSourceSettings s;
  const auto source = settings.Read(kSection, kSourceKey);
  // True for any stored value, even one not recognised below; such a value leaves the default
  // source in place.
  s.chosen = source.has_value();
  if (source == "journal") s.source = ConnectionSource::SystemJournal;
  else if (source == "files") s.source = ConnectionSource::PppdLogFiles;
  s.logFile = settings.ReadText(kSection, kLogFileKey, kDefaultPppdLogFile);
  // An entry stored as empty counts as missing.
  if (s.logFile.empty()) s.logFile = kDefaultPppdLogFile;
  return s;
}

bool SaveConnectionSource(SettingsStore& settings, const ConnectionSourceSettings& s) {
  // The first two words must match those LoadConnectionSource compares with.
  const char* source = s.source == ConnectionSource::SystemJournal  ? "journal"
                       : s.source == ConnectionSource::PppdLogFiles ? "files"
                                                                    : "driver";
  settings.BeginBatch();
  settings.Write(kSection, kSourceKey, source);
  settings.Write(kSection, kLogFileKey, s.logFile);
  // The batch gives one result for both writes.
  return settings.EndBatch();
}
