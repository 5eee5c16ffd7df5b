/*
 * Builds the message from a heading, one line a setting and a closing sentence; an empty list
 * still gives heading and ending.
 */
#include "settings/UnreadableSetting.h"

std::string UnreadableSettingsMessage(const std::vector<UnreadableSetting>& settings) {
  std::string text = settings.size() == 1 ? "This setting cannot be read:\n" : "These settings cannot be read:\n";
  for (const UnreadableSetting& s : settings)
    text += s.name + " (" + s.section + "/" + s.key + "=\"" + s.text + "\")\n";
  return text + "Until it is entered again in its dialog, the program counts it as not set.";
}
