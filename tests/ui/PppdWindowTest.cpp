// The main window with pppd's log as the source of its connections.
#include <QAction>
#include <QTest>
#include <filesystem>

#include "ingest/pppd/PppdSourceTexts.h"
#include "tests/support/QtTestRegistry.h"
#include "tests/ui/WindowFixture.h"

namespace {

// pppd's log with one connection, and settings that choose it.
void UsePppdLog(WindowFixture& f, bool readable) {
  // The folder has to exist before the log and the settings are written, both of which must be in
  // place before Start.
  std::filesystem::create_directories(f.DataDir());
  const std::string log = f.DataDir() + "/ppp.log";
  if (readable)
    WriteFile(log,
              "2024-11-10T17:02:09.1+00:00 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3\n"
              "2024-11-10T17:40:51.1+00:00 host pppd[485]: Sent 123456 bytes, received 7890123 bytes.\n"
              "2024-11-10T17:40:51.2+00:00 host pppd[485]: Connection terminated.\n");
  else std::filesystem::create_directory(log);  // there, but no file to read
  // Source and LogFile together point the window at this log, so no adapter entry is needed.
  WriteFile(f.SettingsFile(), "[Connections]\nSource=files\nLogFile=" + log + "\n");
}

}  // namespace

class PppdWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void showsPppdsConnectionsAndGreysOutTheLoggingCommand() {
    WindowFixture f;
    UsePppdLog(f, true);
    QVERIFY(f.Start());
    QVERIFY(f.boxes.shown.empty());
    // The three log lines make one connection, and the grid has one row rather than the 17 of an
    // empty log.
    QCOMPARE(f.gridRows(), 1);
    // Both byte counts come from the "Sent" line: sent in column 2, received in column 3.
    QCOMPARE(f.cell(0, 2), QStringLiteral("123456"));
    QCOMPARE(f.cell(0, 3), QStringLiteral("7890123"));
    QVERIFY(!f.button("cmdLogging")->isEnabled());
    QCOMPARE(f.button("cmdLogging")->toolTip(), QString::fromUtf8(kLoggingNotForPppd));
    QVERIFY(!f.window().LoggingAction()->isEnabled());
    QCOMPARE(f.window().LoggingAction()->toolTip(), QString::fromUtf8(kLoggingNotForPppd));
    // Green: the log can be read.
    QCOMPARE(f.window().LoggingIndicator()->Image().pixelColor(2, 2), QColor(0, 255, 0));
  }

  void anUnreadableLogShowsRed() {
    WindowFixture f;
    // A directory stands at the log's path, so the path exists but opening it as a file fails,
    // whatever the user's permissions.
    UsePppdLog(f, false);
    QVERIFY(f.Start());
    QCOMPARE(f.window().LoggingIndicator()->Image().pixelColor(2, 2), QColor(255, 0, 0));
    // The command stays disabled whether or not the log can be read.
    QVERIFY(!f.button("cmdLogging")->isEnabled());
  }
};

REGISTER_QT_TEST(PppdWindowTest)
#include "PppdWindowTest.moc"
