#pragma once
// The recorder's settings, section [Recorder] of the settings file.
#include <string>
#include <vector>

#include "ingest/live/CountedLinks.h"
#include "platform/SettingsStore.h"

inline constexpr int kDefaultCheckpointSeconds = 300;
inline constexpr int kMinCheckpointSeconds = 1;
inline constexpr int kMaxCheckpointSeconds = 86400;

struct RecorderSettings {
  int checkpointSeconds = kDefaultCheckpointSeconds;
  LinkChoices choices{};
  friend bool operator==(const RecorderSettings&, const RecorderSettings&) = default;
};

// A value that cannot be read keeps its default and is named in problems.
RecorderSettings LoadRecorderSettings(SettingsStore& settings, std::vector<std::string>& problems);
