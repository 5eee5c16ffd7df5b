#pragma once
// The links the user names for the recorder, [Recorder] sAlsoCountLinks and
// sNeverCountLinks, as the Options dialog shows and stores them.
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"

struct LinkNamesTexts {
  std::string alsoCount{};
  std::string neverCount{};
  friend bool operator==(const LinkNamesTexts&, const LinkNamesTexts&) = default;
};

// The names as the recorder reads them, separated by ", ": the text a box shows
// and the settings keep.
std::string NormalisedLinkNames(std::string_view text);
LinkNamesTexts LoadLinkNamesTexts(SettingsStore& store);
// Writes a key only when the names it gives differ from those stored; false when
// the store refused one.
bool SaveLinkNamesTexts(SettingsStore& store, const LinkNamesTexts& texts);
// A line break or another control character would break the settings file's line.
bool HoldsControlCharacter(std::string_view text);
