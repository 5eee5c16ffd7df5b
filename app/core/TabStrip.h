#pragma once
// The tab strip: three images of 445 x 27 pixels at one place, image n showing
// tab n in front. The user chooses a page by releasing a mouse button on it.
#include <optional>

#include "platform/Surface.h"

inline constexpr int kTabImageWidth = 445;
inline constexpr int kTabImageHeight = 27;
inline constexpr int kTabCount = 3;

// The page chosen by a release at (xPixels, yPixels) on image `image`; nothing for
// the dead margins and the gaps between the tabs.
std::optional<int> TabChoice(int image, double xPixels, double yPixels);

// Draws image `front` on a surface whose scale is pixels: the three tabs with
// their captions and icons, tab `front` raised and its caption bold.
void DrawTabImage(Surface& picture, int front);
