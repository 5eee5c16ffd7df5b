#pragma once
// Whether the windows follow the desktop's look (its style, font and colours) instead
// of the classic grey one.
#include "platform/SettingsStore.h"

// False, the classic look, when the key is absent or holds no flag.
bool LoadFollowDesktopLook(SettingsStore& store);
// Writes the flag only when it differs from the stored one, so that a file that never
// had it stays as it was; false when it could not be stored.
bool SaveFollowDesktopLook(SettingsStore& store, bool follow);
