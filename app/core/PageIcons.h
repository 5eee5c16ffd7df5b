#pragma once
// The small pictures beside the captions of the three pages: a grid for the
// connection log, a sum sign for the statistics, a calendar for the monthly summary.
#include "platform/Surface.h"

// Every icon fits a box of this many units, its top left corner at 0, 0.
inline constexpr int kPageIconWidth = 16;
inline constexpr int kPageIconHeight = 13;

// Draws the icon of page 0, 1 or 2 on a surface whose scale holds the icon's box:
// the grid and the calendar as fields, the sum sign in the colour of the tab's text.
void DrawPageIcon(Surface& picture, int page, const LookColors& colors = {});
