#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Each test class of the window tests registers itself; one program runs them all.
using UiTestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<UiTestFactory>& UiTests();

template <class T>
struct UiTestRegistration {
  UiTestRegistration() {
    UiTests().push_back([] { return std::make_unique<T>(); });
  }
};

#define REGISTER_UI_TEST(Class) static UiTestRegistration<Class> registration##Class;
