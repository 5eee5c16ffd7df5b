/*
 * Finds a font that satisfies the caller's test, giving up width before size.
 */
#include "widgets/FittedFont.h"

namespace {
constexpr int kNarrowest = 70;         // per cent
constexpr double kSmallestPoints = 5;  // below this a text is no longer read
}  // namespace

QFont FittedFont(QFont font, const std::function<bool(const QFont&)>& fits) {
  if (fits(font)) return font;
  // AnyStretch is 0, which would skip the loop below; counting from 100 instead makes 95 the first
  // width tried.
  const int from = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
  for (int stretch = from - 5; stretch >= kNarrowest; stretch -= 5) {
    font.setStretch(stretch);
    if (fits(font)) return font;
  }
  for (double points = font.pointSizeF() - 0.5; points >= kSmallestPoints; points -= 0.5) {
    font.setPointSizeF(points);
    if (fits(font)) return font;
  }
  return font;
}
