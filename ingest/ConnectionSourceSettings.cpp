#include "ingest/ConnectionSourceSettings.h"

namespace {
constexpr const char* kSection = "Connections";
constexpr const char* kSourceKey = "Source";
constexpr const char* kLogFileKey = "LogFile";
}  // namespace

ConnectionSourceSettings LoadConnectionSource(SettingsStore& settings) {
  ConnectionSourceSettings s;
  const auto source = settings.Read(kSection, kSourceKey);
  s.chosen = source.has_value();
  s.key = source.value_or("");
  s.logFile = settings.ReadText(kSection, kLogFileKey, kDefaultPppdLogFile);
  if (s.logFile.empty()) s.logFile = kDefaultPppdLogFile;
  return s;
}

bool SaveConnectionSource(SettingsStore& settings, const ConnectionSourceSettings& s) {
  settings.BeginBatch();
  settings.Write(kSection, kSourceKey, s.key);
  settings.Write(kSection, kLogFileKey, s.logFile);
  return settings.EndBatch();
}
