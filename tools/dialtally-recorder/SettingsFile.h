#pragma once
// The recorder's settings as the settings file holds them now. Read again whenever the
// file changed, so that a change in Options (another source, other links to count, a
// checkpoint interval) takes effect without starting the recorder again.
#include <optional>
#include <string>
#include <vector>

#include "ingest/live/RecorderSettings.h"
#include "platform/FileSystem.h"

class SettingsFile {
 public:
  SettingsFile(FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

  // The settings, read now; what could not be read is named in problems.
  RecorderSettings Read(std::vector<std::string>& problems);
  // Read anew when the file changed since the last Read; nothing when it did not.
  std::optional<RecorderSettings> Changed(std::vector<std::string>& problems);

 private:
  std::string Text();

  FileSystem& fs_;
  std::string path_;
  std::string text_;
};
