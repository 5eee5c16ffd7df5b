/*
 * Brings the user's two lists of link names into one form on loading, saving and comparing, so
 * that a difference in layout alone never causes a write.
 */
#include "settings/LinkChoicesIni.h"

#include "ingest/live/CountedLinks.h"
#include "platform/SettingsKeys.h"

std::string NormalisedLinkNames(std::string_view text) {
  std::string joined;
  for (const std::string& name : ParseLinkNames(text)) {
    if (!joined.empty()) joined += ", ";
    joined += name;
  }
  return joined;
}

LinkNamesTexts LoadLinkNamesTexts(SettingsStore& store) {
  return {NormalisedLinkNames(store.ReadText(kRecorderSection, kAlsoCountLinksKey, "")),
          NormalisedLinkNames(store.ReadText(kRecorderSection, kNeverCountLinksKey, ""))};
}

bool SaveLinkNamesTexts(SettingsStore& store, const LinkNamesTexts& texts) {
  bool ok = true;
  const auto save = [&store, &ok](const char* key, const std::string& text) {
    const std::string names = NormalisedLinkNames(text);
    // The stored text is normalised too, and a refused write does not keep the second list from
    // being tried.
    if (names != NormalisedLinkNames(store.ReadText(kRecorderSection, key, "")))
      ok &= store.Write(kRecorderSection, key, names);
  };
  save(kAlsoCountLinksKey, texts.alsoCount);
  save(kNeverCountLinksKey, texts.neverCount);
  return ok;
}

bool HoldsControlCharacter(std::string_view text) {
  // Without the cast, bytes above 0x7f would be negative where char is signed and count as control
  // characters.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
  return false;
}
