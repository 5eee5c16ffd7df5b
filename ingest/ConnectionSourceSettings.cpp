/*
 * Loads and stores the choice of source through the settings store.
 */
#include "ingest/ConnectionSourceSettings.h"

#include "platform/SettingsKeys.h"

ConnectionSourceSettings LoadConnectionSource(SettingsStore& settings) {
  ConnectionSourceSettings s;
  const auto source = settings.Read(kConnectionsSection, kSourceKey);
  // Recorded apart from the key, since value_or below hides whether anything was stored.
  s.chosen = source.has_value();
  s.key = source.value_or("");
  s.logFile = settings.ReadText(kConnectionsSection, kLogFileKey, kDefaultPppdLogFile);
  // An entry that reads back empty gets the default too.
  if (s.logFile.empty()) s.logFile = kDefaultPppdLogFile;
  return s;
}

bool SaveConnectionSource(SettingsStore& settings, const ConnectionSourceSettings& s) {
  // chosen is not written: a later load derives it from the source key being there.
  settings.BeginBatch();
  settings.Write(kConnectionsSection, kSourceKey, s.key);
  settings.Write(kConnectionsSection, kLogFileKey, s.logFile);
  return settings.EndBatch();
}
