/*
 * Asks the user with a modal QMessageBox and returns the button pressed as a MessageAnswer. Show
 * adds the buttons and records each one's answer in a map; the same map then serves to pick the
 * default and escape buttons and, after exec, to look up the button clicked.
 */
#include "app/ui/QtMessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>
#include <map>

// The pairs must be replaced first: if each \r became \n at once, "a\r\nb" would get two line
// breaks instead of one.
QString QtMessageBoxes::DisplayText(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

MessageAnswer QtMessageBoxes::Show(const std::string& text, MessageIcon icon, MessageButtons buttons,
                                   MessageAnswer defaultButton) {
  QMessageBox box(parent_);
  box.setWindowTitle(QStringLiteral("Dialtally"));
  // Without this Qt could take a text with angle brackets for rich text and hide parts of it.
  box.setTextFormat(Qt::PlainText);
  box.setText(DisplayText(text));
  switch (icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  std::map<QAbstractButton*, MessageAnswer> answers;
  const auto add = [&](QMessageBox::StandardButton button, MessageAnswer answer) {
    answers[box.addButton(button)] = answer;
  };
  switch (buttons) {
    case MessageButtons::Ok: add(QMessageBox::Ok, MessageAnswer::Ok); break;
    case MessageButtons::OkCancel:
      add(QMessageBox::Ok, MessageAnswer::Ok);
      add(QMessageBox::Cancel, MessageAnswer::Cancel);
      break;
    case MessageButtons::YesNoCancel:
      add(QMessageBox::Yes, MessageAnswer::Yes);
      add(QMessageBox::No, MessageAnswer::No);
      add(QMessageBox::Cancel, MessageAnswer::Cancel);
      break;
  }
  // Closing the box without a button answers as its Cancel button, or as OK.
  const MessageAnswer escape = buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  for (const auto& [button, answer] : answers) {
    // The cast holds because addButton creates a QPushButton for a standard button. A
    // defaultButton that isn't among the buttons added matches nothing and leaves the choice to
    // Qt.
    if (answer == defaultButton) box.setDefaultButton(static_cast<QPushButton*>(button));
    if (answer == escape) box.setEscapeButton(button);
  }
  box.exec();
  const auto chosen = answers.find(box.clickedButton());
  return chosen == answers.end() ? escape : chosen->second;
}
