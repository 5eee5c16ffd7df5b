/*
 * Builds the recorder's settings from the store, where a bad checkpoint interval adds a problem
 * text and loading goes on.
 */
#include "ingest/live/RecorderSettings.h"

#include <charconv>

#include "platform/SettingsKeys.h"

RecorderSettings LoadRecorderSettings(SettingsStore& settings, std::vector<std::string>& problems) {
  RecorderSettings s;
  // A missing key keeps the default and adds no problem.
  if (const auto text = settings.Read(kRecorderSection, kCheckpointSecondsKey)) {
    int seconds = 0;
    const auto r = std::from_chars(text->data(), text->data() + text->size(), seconds);
    // The whole text must be the number: "60s" parses as 60 but stops at the s, so it is refused,
    // as are 0 and 86401.
    if (r.ec != std::errc{} || r.ptr != text->data() + text->size() || seconds < kMinCheckpointSeconds ||
        seconds > kMaxCheckpointSeconds)
      problems.push_back(std::string("[") + kRecorderSection + "] " + kCheckpointSecondsKey + "=" + *text +
                         " is no number of seconds from 1 to 86400; every " +
                         std::to_string(kDefaultCheckpointSeconds) + " seconds is used");
    else s.checkpointSeconds = seconds;
  }
  s.choices.alsoCount = ParseLinkNames(settings.ReadText(kRecorderSection, kAlsoCountLinksKey, ""));
  s.choices.neverCount = ParseLinkNames(settings.ReadText(kRecorderSection, kNeverCountLinksKey, ""));
  return s;
}
