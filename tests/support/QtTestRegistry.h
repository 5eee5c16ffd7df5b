#pragma once
// Each Qt Test class of a test program registers itself; the program's main runs them all.
#include <QObject>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using QtTestFactory = std::function<std::unique_ptr<QObject>()>;

inline std::vector<QtTestFactory>& QtTests() {
  static std::vector<QtTestFactory> tests;
  return tests;
}

template <class T>
struct QtTestRegistration {
  QtTestRegistration() {
    QtTests().push_back([] { return std::make_unique<T>(); });
  }
};

#define REGISTER_QT_TEST(Class) static QtTestRegistration<Class> registration##Class;

// Runs every registered class with the program's arguments; 1 when any of them failed.
inline int RunQtTests(int argc, char** argv) {
  int failed = 0;
  for (const QtTestFactory& make : QtTests()) {
    const std::unique_ptr<QObject> test = make();
    failed += QTest::qExec(test.get(), argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
