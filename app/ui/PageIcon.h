#pragma once
#include <QIcon>

// The icon on the tab of page 0, 1 or 2, drawn on a clear ground.
QIcon PageIcon(int page);
