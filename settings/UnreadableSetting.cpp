/*
 * Builds the text that tells the user which stored settings cannot be read: a heading, one line
 * for each setting and a closing sentence on what the program does.
 */
#include "settings/UnreadableSetting.h"

#include "platform/Translation.h"

std::string UnreadableSettingsMessage(const std::vector<UnreadableSetting>& settings) {
  // An empty list gets the plural heading with no lines under it.
  std::string text = settings.size() == 1 ? Tr("Settings", "This setting cannot be read:")
                                          : Tr("Settings", "These settings cannot be read:");
  text += '\n';
  // The section, key and text as stored, which no translation changes.
  for (const UnreadableSetting& s : settings)
    text += s.name + " (" + s.section + "/" + s.key + "=\"" + s.text + "\")\n";
  return text + Tr("Settings", "Until it is entered again in its dialog, the program counts it as not set.");
}
