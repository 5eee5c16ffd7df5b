#pragma once
// Chooses a menu item of the window and, while the modal dialog it opens is up, works on it;
// then closes it as Cancel would. False when no dialog of that kind opened.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTimer>
#include <functional>

template <class Dialog = QDialog>
bool WhileOpen(QMainWindow& window, const char* item, const std::function<void(Dialog&)>& work) {
  bool found = false;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (auto* d = dynamic_cast<Dialog*>(dialog)) {
        found = true;
        work(*d);
      }
      if (dialog->isVisible()) dialog->reject();
    }
  });
  window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
  return found;
}
