/*
 * Creates the application with the program's look and a fixed locale, then runs the registered Qt
 * tests.
 */
#include <QApplication>
#include <QLocale>

#include "app/ui/ProgramLook.h"
#include "tests/support/QtTestRegistry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpProgramLook(app);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // day names of the rate table
  return RunQtTests(argc, argv);
}
