#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

// Each test class of the dialog tests registers itself; one program runs them all.
using DialogTestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<DialogTestFactory>& DialogTests();

template <class T>
struct DialogTestRegistration {
  DialogTestRegistration() {
    DialogTests().push_back([] { return std::make_unique<T>(); });
  }
};

#define REGISTER_DIALOG_TEST(Class) static DialogTestRegistration<Class> registration##Class;
