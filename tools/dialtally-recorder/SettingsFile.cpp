/*
 * Loads the recorder's settings and detects a change by comparing the file's whole text with the
 * text kept at the last Read.
 */
#include "SettingsFile.h"

#include "ingest/ConnectionSourceSettings.h"
#include "ingest/pppd/PppdJournalSource.h"
#include "ingest/pppd/PppdLogFilesSource.h"
#include "platform/IniSettingsStore.h"

std::string SettingsFile::Text() {
  FileError error = FileError::None;
  // No file is the defaults, as for the window.
  return fs_.ReadWholeFile(path_, error).value_or("");
}

RecorderSettings SettingsFile::Read(std::vector<std::string>& problems) {
  // Kept before the store is built: an edit landing after this makes the next Changed see a
  // difference and read again.
  text_ = Text();
  IniSettingsStore store(fs_, path_);
  RecorderSettings settings = LoadRecorderSettings(store, problems);
  const std::string source = LoadConnectionSource(store).key;
  settings.choices.pppLinksFromPppd = source == kPppdLogFilesSourceKey || source == kPppdJournalSourceKey;
  return settings;
}

std::optional<RecorderSettings> SettingsFile::Changed(std::vector<std::string>& problems) {
  if (Text() == text_) return std::nullopt;
  return Read(problems);
}
