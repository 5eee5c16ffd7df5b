#include "platform/qt/gui/QtMessageBoxes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <map>

namespace {

// A message box is as wide as its text and buttons; a short text would leave the
// window manager too little of the title bar for the title. The title is written
// in the bold title font between the window's icon and up to three buttons, each
// about as wide as the bar is high.
void MakeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int needed = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 4 * bar;
  const QMargins margins = grid->contentsMargins();
  grid->addItem(
      new QSpacerItem(needed - margins.left() - margins.right(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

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
    if (answer == defaultButton) box.setDefaultButton(static_cast<QPushButton*>(button));
    if (answer == escape) box.setEscapeButton(button);
  }
  MakeRoomForTitle(box);
  box.exec();
  const auto chosen = answers.find(box.clickedButton());
  return chosen == answers.end() ? escape : chosen->second;
}
