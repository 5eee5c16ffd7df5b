#include "app/core/TabStrip.h"

namespace {
// The images keep the scale they were drawn in: 556 units across, 34 units down
// image 0 and 27 down the others.
constexpr double kScaleWidth = 556;
constexpr double kScaleHeightFirst = 34;
}  // namespace

std::optional<int> TabChoice(int image, double xPixels, double yPixels) {
  const double x = xPixels * kScaleWidth / kTabImageWidth;
  const double y = image == 0 ? yPixels * kScaleHeightFirst / kTabImageHeight : yPixels;
  if (y > 28 || y < 1) return std::nullopt;
  if (x >= 2 && x <= 185) return 0;
  if (x >= 186 && x <= 369) return 1;
  if (x >= 370 && x <= 555) return 2;
  return std::nullopt;
}
