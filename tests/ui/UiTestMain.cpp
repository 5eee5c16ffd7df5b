/*
 * Starts the application with the system locale's translations and look, then runs the registered
 * tests.
 */
#include <QApplication>

#include "app/ui/ProgramLook.h"
#include "platform/qt/QtTranslation.h"
#include "tests/support/QtTestRegistry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InstallTranslations(app, QLocale::system());
  SetUpProgramLook(app);
  return RunQtTests(argc, argv);
}
