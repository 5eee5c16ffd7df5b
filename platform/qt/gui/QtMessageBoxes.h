#pragma once
#include <QWidget>

#include "platform/MessageBoxes.h"

// QMessageBox, titled "Dialtally", over the given window.
class QtMessageBoxes final : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }
  MessageAnswer Show(const std::string& text, MessageIcon icon, MessageButtons buttons,
                     MessageAnswer defaultButton) override;

  // A lone carriage return breaks the line too, as it did in the message boxes
  // the texts were written for.
  static QString DisplayText(const std::string& text);

 private:
  QWidget* parent_;
};
