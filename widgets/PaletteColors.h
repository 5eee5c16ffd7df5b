#pragma once
// The colours the drawings take, as a palette gives them.
#include <QColor>
#include <QPalette>

#include "platform/Surface.h"

Color ToSurfaceColor(const QColor& color);

// The window's ground and text, and a field's (QPalette::Base and QPalette::Text), of
// the palette's active group. The classic grey palette gives LookColors' defaults.
LookColors LookColorsOf(const QPalette& palette);
