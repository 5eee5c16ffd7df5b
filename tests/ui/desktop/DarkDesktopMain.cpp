// The window's tests on a dark desktop: the application starts with the palette of a
// dark theme, before the program has changed anything.
#include <QApplication>

#include "DarkDesktopPalette.h"
#include "tests/support/QtTestRegistry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setPalette(DarkDesktopPalette());
  return RunQtTests(argc, argv);
}
