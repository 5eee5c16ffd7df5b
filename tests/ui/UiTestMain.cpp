#include <QApplication>
#include <QTest>

#include "app/ui/ProgramLook.h"
#include "tests/ui/UiTestRegistry.h"

std::vector<UiTestFactory>& UiTests() {
  static std::vector<UiTestFactory> tests;
  return tests;
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpProgramLook(app);
  int failed = 0;
  for (const UiTestFactory& make : UiTests()) {
    const std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
