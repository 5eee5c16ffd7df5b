#pragma once
// Where the main window stands, kept in the settings when it closes and taken at the
// next start while it still fits a screen.
#include <optional>
#include <vector>

#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct WindowPlacement {
  ScreenRect normal;  // the window's inside when it is not maximised
  bool maximized = false;
  friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Nothing when a key is missing or holds no whole number (a file of an older version).
std::optional<WindowPlacement> LoadWindowPlacement(SettingsStore& store, const RegionalFormats& formats);
// Writes the keys as one batch; false when they could not be stored.
bool SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement);

// The saved placement when it still fits one of the screens (their areas free of
// panels): at least the minimum size, no larger than that screen, and its top edge
// on it with enough of it in view to be grabbed. Nothing otherwise: the window
// opens at its default size, centred on a screen.
std::optional<WindowPlacement> PlacementOnScreens(const WindowPlacement& saved, const std::vector<ScreenRect>& screens,
                                                  int minimumWidth, int minimumHeight);
