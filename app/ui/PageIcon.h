#pragma once
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>

// The icon on the tab of page 0, 1 or 2, drawn on a clear ground in the palette's colours.
QIcon PageIcon(int page, const QPalette& palette = QGuiApplication::palette());
