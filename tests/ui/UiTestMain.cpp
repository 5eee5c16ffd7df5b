/*
 * Runs the registered Qt tests inside one QApplication, after giving it the program's look.
 */
#include <QApplication>

#include "app/ui/ProgramLook.h"
#include "tests/support/QtTestRegistry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpProgramLook(app);
  return RunQtTests(argc, argv);
}
