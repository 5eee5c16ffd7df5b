/*
 * Opens real message boxes through QtMessageBoxes and checks their title, text, width and the
 * answer they return. Show does not return until its box is closed, so each test first queues a
 * zero-delay timer; it fires inside the box's own event loop, inspects the box and closes it.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "app/core/Messages.h"
#include "platform/qt/gui/QtMessageBoxes.h"
#include "tests/support/QtTestRegistry.h"

namespace {

struct Seen {
  QString title, text, defaultButton;
};

// Answers the box that is about to open by pressing the named button, or Escape.
void AnswerNextBox(const QString& press) {
  // Must be queued before Show is called, as nothing after that call runs while the box is open.
  QTimer::singleShot(0, [press] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Captions are compared without their shortcut marks, so "&No" matches "No". An empty or
    // unknown name matches no button and ends in Escape.
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove(QLatin1Char('&')) == press) return b->click();
    QTest::keyClick(box, Qt::Key_Escape);
  });
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTitleTextAndDefault() {
    QtMessageBoxes boxes;
    Seen seen;
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      seen = {box->windowTitle(), box->text(), box->defaultButton()->text().remove(QLatin1Char('&'))};
      box->defaultButton()->click();
    });
    const MessageAnswer answer =
        boxes.Show("One\rTwo\r\n\r\nThree", MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel);
    QCOMPARE(answer, MessageAnswer::Cancel);
    QCOMPARE(seen.title, QStringLiteral("Dialtally"));
    // A lone carriage return and a CR LF pair each become one line feed, so the two pairs leave
    // one blank line.
    QCOMPARE(seen.text, QStringLiteral("One\nTwo\n\nThree"));
    QCOMPARE(seen.defaultButton, QStringLiteral("Cancel"));
  }

  void closingWithoutAButton_data() {
    // The enums travel as int, which needs no metatype registration.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK only") << int(MessageButtons::Ok) << int(MessageAnswer::Ok);
    QTest::newRow("OK and Cancel") << int(MessageButtons::OkCancel) << int(MessageAnswer::Cancel);
    QTest::newRow("Yes, No, Cancel") << int(MessageButtons::YesNoCancel) << int(MessageAnswer::Cancel);
  }
  void closingWithoutAButton() {
    QFETCH(int, buttons);
    QFETCH(int, answer);
    QtMessageBoxes boxes;
    AnswerNextBox(QString());
    // The default passed is Ok in each row, so a Cancel result cannot come from the default.
    QCOMPARE(int(boxes.Show("?", MessageIcon::Information, MessageButtons(buttons), MessageAnswer::Ok)), answer);
  }

  // The window manager writes the title in its own bold font, between the
  // window's icon and up to three buttons as wide as the bar is high.
  void shortMessagesKeepTheirTitleWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Log Cleared.") << QString::fromLatin1(kLogCleared);
    QTest::newRow("one letter") << QStringLiteral("?");
  }
  void shortMessagesKeepTheirTitleWhole() {
    QFETCH(QString, text);
    QtMessageBoxes boxes;
    int width = 0;
    QString title;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      // Measured while the box is still open, before the click closes it.
      width = box->width();
      title = box->windowTitle();
      box->defaultButton()->click();
    });
    boxes.Show(text.toStdString(), MessageIcon::Information, MessageButtons::Ok, MessageAnswer::Ok);
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    // Four bar heights stand for the icon and three buttons: a 60 pixel title and a 24 pixel bar
    // need 60 + 96 = 156.
    const int needed = QFontMetrics(font).horizontalAdvance(title) + 4 * bar;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
  }

  void pressedButtonIsTheAnswer() {
    QtMessageBoxes boxes;
    // The pressed button differs from the default in both cases, so returning the default would
    // fail.
    AnswerNextBox(QStringLiteral("No"));
    QCOMPARE(boxes.Show("?", MessageIcon::Question, MessageButtons::YesNoCancel, MessageAnswer::Yes),
             MessageAnswer::No);
    AnswerNextBox(QStringLiteral("OK"));
    QCOMPARE(boxes.Show("?", MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel),
             MessageAnswer::Ok);
  }
};

REGISTER_QT_TEST(MessageBoxesTest)
#include "MessageBoxesTest.moc"
