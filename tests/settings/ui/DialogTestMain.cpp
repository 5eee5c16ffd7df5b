#include <QApplication>
#include <QLocale>
#include <QTest>

#include "app/ui/ProgramLook.h"
#include "tests/settings/ui/DialogTests.h"

std::vector<DialogTestFactory>& DialogTests() {
  static std::vector<DialogTestFactory> tests;
  return tests;
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpProgramLook(app);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // day names of the rate table
  int failed = 0;
  for (const DialogTestFactory& make : DialogTests()) {
    const std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
