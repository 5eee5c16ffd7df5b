#pragma once
// Each Qt Test class of a test program registers itself; the program's main runs them all.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

struct QtTestClass {
  const char* name;
  std::function<std::unique_ptr<QObject>()> make;
  bool onRequestOnly;  // runs only when named, as a class that needs a scaled screen
};

inline std::vector<QtTestClass>& QtTests() {
  static std::vector<QtTestClass> tests;
  return tests;
}

template <class T>
struct QtTestRegistration {
  QtTestRegistration(const char* name, bool onRequestOnly) {
    QtTests().push_back({name, [] { return std::make_unique<T>(); }, onRequestOnly});
  }
};

#define REGISTER_QT_TEST(Class) static QtTestRegistration<Class> registration##Class(#Class, false);
#define REGISTER_QT_TEST_ON_REQUEST(Class) static QtTestRegistration<Class> registration##Class(#Class, true);

// Runs the registered classes with the program's arguments: those QT_TEST_CLASSES names
// (comma-separated), else every class but those run on request. 1 when any of them
// failed or a class named is not there.
inline int RunQtTests(int argc, char** argv) {
  const QByteArray chosen = qgetenv("QT_TEST_CLASSES");
  const QList<QByteArray> names = chosen.isEmpty() ? QList<QByteArray>() : chosen.split(',');
  int failed = 0, run = 0;
  for (const QtTestClass& test : QtTests()) {
    if (names.isEmpty() ? test.onRequestOnly : !names.contains(test.name)) continue;
    ++run;
    const std::unique_ptr<QObject> object = test.make();
    failed += QTest::qExec(object.get(), argc, argv);
  }
  if (!names.isEmpty() && run != names.size()) {
    std::fprintf(stderr, "QT_TEST_CLASSES names %lld classes, %d of them found\n", static_cast<long long>(names.size()),
                 run);
    return 1;
  }
  return failed == 0 ? 0 : 1;
}
