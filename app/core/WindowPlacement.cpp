/*
 * Stores the main window's place and decides at the next start whether it can still be used.
 * LoadWindowPlacement only checks that the numbers can be read; whether they suit the present
 * screens is tested by PlacementOnScreens, which should therefore see a loaded placement before it
 * is applied.
 */
#include "app/core/WindowPlacement.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/SettingsKeys.h"
#include "settings/SettingsFlag.h"

namespace {

// How much of the window's top edge a screen must show: room for the title bar to be
// taken with the mouse.
constexpr int kGrabWidth = 100;
constexpr int kGrabHeight = 30;

std::optional<int> WholeNumber(const std::string& text) {
  int n = 0;
  // from_chars skips no leading space and reports a number too large for an int as an error. The
  // check of end refuses trailing text, as in "12px".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return n;
}

// The sums are made in long long, since stored numbers near the limits of int would overflow. On a
// screen from 0 to 1920, a window 800 wide at left 1850 shows 70 units and fails, at 1800 it shows
// 120 and passes. One narrower than kGrabWidth must be in view over its full width. The lower part
// may hang below the screen.
bool Fits(const ScreenRect& window, const ScreenRect& screen, int minimumWidth, int minimumHeight) {
  if (window.width < minimumWidth || window.height < minimumHeight) return false;
  if (window.width > screen.width || window.height > screen.height) return false;
  const long long shownLeft = std::max<long long>(window.left, screen.left);
  const long long shownRight = std::min<long long>(static_cast<long long>(window.left) + window.width,
                                                   static_cast<long long>(screen.left) + screen.width);
  const long long screenBottom = static_cast<long long>(screen.top) + screen.height;
  return shownRight - shownLeft >= std::min(kGrabWidth, window.width) && window.top >= screen.top &&
         static_cast<long long>(window.top) + kGrabHeight <= screenBottom;
}

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(SettingsStore& store, const RegionalFormats& formats) {
  const auto number = [&](const char* key) { return WholeNumber(store.ReadText(kWindowSection, key, "")); };
  const auto left = number(kWindowLeftKey), top = number(kWindowTopKey);
  const auto width = number(kWindowWidthKey), height = number(kWindowHeightKey);
  if (!left || !top || !width || !height) return std::nullopt;
  // Unlike the four numbers, a missing or unreadable flag does not discard the placement.
  const bool maximized =
      ParseSettingsFlag(store.ReadText(kWindowSection, kWindowMaximizedKey, "False"), formats.DecimalSeparator())
          .value_or(false);
  return WindowPlacement{{*left, *top, *width, *height}, maximized};
}

bool SaveWindowPlacement(SettingsStore& store, const WindowPlacement& placement) {
  store.BeginBatch();
  bool ok = store.Write(kWindowSection, kWindowLeftKey, std::to_string(placement.normal.left));
  ok &= store.Write(kWindowSection, kWindowTopKey, std::to_string(placement.normal.top));
  ok &= store.Write(kWindowSection, kWindowWidthKey, std::to_string(placement.normal.width));
  ok &= store.Write(kWindowSection, kWindowHeightKey, std::to_string(placement.normal.height));
  ok &= store.Write(kWindowSection, kWindowMaximizedKey, FormatSettingsFlag(placement.maximized));
  // EndBatch comes before ok so that the batch is closed even after a failed write.
  return store.EndBatch() && ok;
}

std::optional<WindowPlacement> PlacementOnScreens(const WindowPlacement& saved, const std::vector<ScreenRect>& screens,
                                                  int minimumWidth, int minimumHeight) {
  // One screen alone must satisfy every test; parts shown on two screens are not added up. The
  // placement is returned unchanged, and an empty list gives nothing.
  for (const ScreenRect& screen : screens)
    if (Fits(saved.normal, screen, minimumWidth, minimumHeight)) return saved;
  return std::nullopt;
}
