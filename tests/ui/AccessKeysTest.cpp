/*
 * Checks the main window's Alt keys from two sides. One test collects the captions that claim each
 * key and wants a single owner for it; the other presses each key in a fresh window and wants just
 * its own menu to open or its own button to be clicked, while the rest stay quiet. Scripted
 * answers, click spies and the dialog canceller have to be in place before the press, since a
 * command can open a modal dialog that would otherwise hold up the test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTimer>
#include <map>
#include <memory>

#include "WindowFixture.h"
#include "app/core/Messages.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Who in the main window answers an Alt key: menu titles, buttons, labels with a buddy.
QMap<QString, QStringList> AccessKeyOwners(MainWindow& window) {
  QMap<QString, QStringList> owners;
  const auto add = [&](const QString& caption, const QString& owner) {
    // A caption without an ampersand mnemonic gives an empty sequence and claims nothing; "E&xit"
    // would give Alt+X.
    const QKeySequence key = QKeySequence::mnemonic(caption);
    if (!key.isEmpty()) owners[key.toString()] << owner;
  };
  for (QAction* menu : window.menuBar()->actions()) add(menu->text(), menu->text());
  // Hidden buttons are passed over, so the window has to be on screen before this is called.
  // Labels below count even when hidden, but only with a buddy to hand the focus to.
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
    if (b->isVisible()) add(b->text(), b->objectName());
  for (QLabel* l : window.findChildren<QLabel*>())
    if (l->buddy()) add(l->text(), l->objectName());
  return owners;
}

// Rejects every modal dialog that opens while it lives, as a user pressing Cancel.
class DialogCanceller {
 public:
  DialogCanceller() {
    // A modal dialog runs an event loop of its own, and a timer of interval 0 fires in it too.
    // That is how the dialog gets rejected while the code that opened it is still waiting.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++cancelled;
        dialog->reject();
      }
    });
    timer_.start();
  }
  int cancelled = 0;

 private:
  QTimer timer_;
};

}  // namespace

class AccessKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void everyAccessKeyHasOneOwner() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    // Qt treats a key with two owners as ambiguous, and a press may then only move the focus
    // between them. The keys have to be unique with either logging command showing.
    for (bool loggingOn : {true, false}) {
      f.window().ShowLoggingCommand(loggingOn);
      const QMap<QString, QStringList> owners = AccessKeyOwners(f.window());
      qsizetype count = 0;
      for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        QVERIFY2(it.value().size() == 1, qPrintable(it.key() + QLatin1String(": ") + it.value().join(", ")));
        count += it.value().size();
      }
      // Uniqueness alone would miss a caption that lost its key, as it would drop out of the map.
      // The total catches that, and leaves no room for a label with a key.
      QCOMPARE(count, 10);  // five menus and five buttons
    }
  }

  // A menu title opens its menu; a button runs its command; each at the first press.
  void onePressDoesOneThing_data() {
    // A row names either a menu or a button by its object name, and the test takes its branch from
    // that.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("button");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "mnuFile"
                           << "";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "mnuEdit"
                           << "";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << "mnuLogging"
                           << "";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "mnuPref"
                           << "";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "mnuHelp"
                           << "";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << ""
                           << "cmdLogging";
    QTest::newRow("Alt+U") << int(Qt::Key_U) << ""
                           << "cmdUpdate";
    QTest::newRow("Alt+C") << int(Qt::Key_C) << ""
                           << "cmdClear";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << ""
                           << "cmdPrint";
    QTest::newRow("Alt+X") << int(Qt::Key_X) << ""
                           << "cmdExit";
  }
  void onePressDoesOneThing() {
    QFETCH(int, key);
    QFETCH(QString, menu);
    QFETCH(QString, button);
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(5));
    QVERIFY(f.Start());
    f.boxes.answers = {MessageAnswer::Cancel};  // Clear Log's question
    DialogCanceller canceller;                  // the printer dialog
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    // A spy records only from its creation on, so all five exist before the press; the four or
    // five not meant must stay empty.
    for (const char* name : {"cmdLogging", "cmdUpdate", "cmdClear", "cmdPrint", "cmdExit"})
      clicks[QString::fromLatin1(name)] = std::make_unique<QSignalSpy>(f.button(name), &QAbstractButton::clicked);
    const QList<QMenu*> menus = f.window().menuBar()->findChildren<QMenu*>();

    QTest::keyClick(&f.window(), Qt::Key(key), Qt::AltModifier);

    if (!menu.isEmpty()) {
      QMenu* opened = f.window().menuBar()->findChild<QMenu*>(menu);
      QVERIFY(opened);
      QTRY_VERIFY(opened->isVisible());
      opened->close();
    } else {
      // A button pressed by its shortcut emits clicked a moment later, when its press animation
      // ends, so the count is polled. This wait also has to come before the checks that nothing
      // else reacted.
      QTRY_COMPARE(clicks.at(button)->count(), 1);
    }
    for (QMenu* m : menus)
      if (m->objectName() != menu) QVERIFY2(!m->isVisible(), qPrintable(m->objectName()));
    for (const auto& [name, spy] : clicks)
      if (name != button) QVERIFY2(spy->isEmpty(), qPrintable(name));

    // What the user gets from the two buttons whose keys the menus took before.
    if (button == QLatin1String("cmdClear")) QCOMPARE(f.boxes.shown.back().text, std::string(kClearLogQuestion));
    if (button == QLatin1String("cmdExit")) QVERIFY(!f.window().isVisible());
    if (button == QLatin1String("cmdPrint")) QCOMPARE(canceller.cancelled, 1);
  }
};

// The class with Q_OBJECT is defined in a source file, so its .moc has to be included after it or
// its meta-object code would be undefined.
REGISTER_QT_TEST(AccessKeysTest)
#include "AccessKeysTest.moc"
