#include "settings/DesktopLookSetting.h"

#include "platform/SettingsKeys.h"
#include "settings/SettingsFlag.h"

bool LoadFollowDesktopLook(SettingsStore& store) {
  // Written as "True" or "False"; a number is taken as the other flags take one.
  const auto text = store.Read(kLookSection, kFollowDesktopKey);
  return text && ParseSettingsFlag(*text, ".").value_or(false);
}

bool SaveFollowDesktopLook(SettingsStore& store, bool follow) {
  if (LoadFollowDesktopLook(store) == follow) return true;
  return store.Write(kLookSection, kFollowDesktopKey, FormatSettingsFlag(follow));
}
