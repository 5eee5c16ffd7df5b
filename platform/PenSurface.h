#pragma once
// A drawing surface whose lines have a width and a dash style, as the usage
// graph draws its axes (two pixels wide) and its scale lines (dotted).
#include "platform/Surface.h"

enum class DrawStyle { Solid, Dot };

class PenSurface : public Surface {
 public:
  // Width of lines and box borders in screen pixels, from the next line on.
  virtual void SetDrawWidth(int pixels) = 0;
  virtual void SetDrawStyle(DrawStyle style) = 0;
};
