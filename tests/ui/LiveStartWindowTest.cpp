// The real window and NetworkManager's live links: the first start offers them when
// NetworkManager owns its name on the system bus, and the logging indicator tells
// whether dialtally-recorder runs, in pixels and to a screen reader.
#include <QDBusConnection>
#include <QProcess>
#include <filesystem>
#include <memory>

#include "WindowFixture.h"
#include "app/ui/SystemBus.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/live/LiveSource.h"
#include "platform/linux/PosixFileSystem.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// The tests claim this name themselves on the private bus, so no real NetworkManager has to be
// installed or running.
const QString kNetworkManagerName = QStringLiteral("org.freedesktop.NetworkManager");

// A private bus of its own, standing in for the system bus.
class PrivateBus {
 public:
  // Starts the daemon and takes the first line it prints as the bus address. If it can't be
  // started, or prints nothing within five seconds, address_ stays empty, and the tests that need
  // a bus read that as a reason to skip.
  PrivateBus() {
    // With --nofork the daemon stays the direct child of this QProcess, so the kill in the
    // destructor reaches it. --print-address writes the address to standard output, where the
    // constructor reads it.
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000))
      address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  }
  // Qt keeps a named connection open until it is disconnected by name, so "owner" is dropped here
  // while its bus still exists. Waiting after the kill keeps QProcess from being destroyed with
  // its child still running.
  ~PrivateBus() {
    QDBusConnection::disconnectFromBus(QStringLiteral("owner"));
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  const QString& Address() const { return address_; }
  // Another program takes the name on the bus, as NetworkManager does when it starts.
  bool Own(const QString& name) {
    // The connection outlives this temporary object because Qt holds it under the name "owner",
    // and so the bus name stays taken after the return.
    return QDBusConnection::connectToBus(address_, QStringLiteral("owner")).registerService(name);
  }
  bool Release(const QString& name) {
    // Asking for "owner" again gives the same connection that Own used. That matters because a bus
    // lets only the holder of a name release it.
    return QDBusConnection::connectToBus(address_, QStringLiteral("owner")).unregisterService(name);
  }

 private:
  QProcess daemon_;
  QString address_;
};

// Holds the recorder's lock for as long as the returned pointer lives; resetting it is how a test
// stops the recorder. The directory is created first because tests call this before the window has
// started, and the static file system outlives the locks handed out.
std::unique_ptr<FileLock> RecorderRuns(const std::string& dataDir) {
  static PosixFileSystem fs;
  std::filesystem::create_directories(dataDir);
  FileError error = FileError::None;
  return fs.LockFile(dataDir + "/" + kRecorderLockName, false, error);
}

QColor IndicatorColour(WindowFixture& f) { return f.window().LoggingIndicator()->Image().pixelColor(2, 2); }

}  // namespace

class LiveStartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The system bus of these tests.
    bus_ = std::make_unique<PrivateBus>();
    // Set before the first test because the address is looked up when a connection to the system
    // bus is opened. Without a daemon the variable is left as it was.
    if (!bus_->Address().isEmpty()) qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address().toUtf8());
  }
  void cleanupTestCase() {
    bus_.reset();
    // The environment belongs to the whole process, so the variable must not go on pointing at a
    // daemon that has been killed.
    qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  }

  void theBusSaysWhetherNetworkManagerOwnsItsName() {
    if (bus_->Address().isEmpty()) QSKIP("dbus-daemon is not installed");
    // A connection apart from "owner", so the answers come from the bus and not from the client
    // that holds the name.
    const QDBusConnection probe = QDBusConnection::connectToBus(bus_->Address(), QStringLiteral("probe"));
    QVERIFY(!BusNameHasOwner(probe, kNetworkManagerName, 500));
    // As the program asks: the system bus, found through DBUS_SYSTEM_BUS_ADDRESS.
    QVERIFY(!NetworkManagerRunning());
    QVERIFY(bus_->Own(kNetworkManagerName));
    QVERIFY(BusNameHasOwner(probe, kNetworkManagerName, 500));
    QVERIFY(NetworkManagerRunning());
    QVERIFY(bus_->Release(kNetworkManagerName));
    QVERIFY(!NetworkManagerRunning());
    // No bus at all: no owner, and no error.
    const QDBusConnection none =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    QVERIFY(!BusNameHasOwner(none, kNetworkManagerName, 500));
    // Both names would otherwise stay in Qt's table of connections for the rest of the process.
    QDBusConnection::disconnectFromBus(QStringLiteral("probe"));
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
  }

  void theFirstStartOffersTheLiveLinksWhileNetworkManagerRuns_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("taken") << true << int(MessageAnswer::Ok) << QStringLiteral("networkmanager");
    QTest::newRow("declined") << true << int(MessageAnswer::Cancel) << QString();
    // The Ok here must go unused: with no NetworkManager there is no offer to accept, and the
    // settings must stay without a source.
    QTest::newRow("no NetworkManager") << false << int(MessageAnswer::Ok) << QString();
  }
  void theFirstStartOffersTheLiveLinksWhileNetworkManagerRuns() {
    QFETCH(bool, running);
    QFETCH(int, answer);
    QFETCH(QString, chosen);
    WindowFixture f;
    int asked = 0;
    // Replaces the bus query with a counter and a fixed answer, so this test runs without
    // dbus-daemon and can tell how often the question was put.
    f.networkManagerRunning = [&] {
      ++asked;
      return running;
    };
    f.boxes.answers = {static_cast<MessageAnswer>(answer)};
    QString offered;
    // Only the offer's text is caught. Other boxes may appear without failing the test, and an
    // empty string afterwards means that no offer was made.
    f.boxes.onShow = [&](const std::string& text) {
      if (text == kLiveSourceOffer) offered = QString::fromStdString(text);
    };
    QVERIFY(f.Start());
    QCOMPARE(asked, 1);
    QCOMPARE(!offered.isEmpty(), running);
    if (running) QVERIFY(offered.contains(QStringLiteral("systemctl --user enable --now dialtally-recorder")));
    const QString settings = QString::fromStdString(ReadFile(f.SettingsFile()));
    // Checks both directions: the source is written when the offer is taken, and is absent in the
    // other two rows.
    QCOMPARE(settings.contains(QStringLiteral("Source=networkmanager")), !chosen.isEmpty());
    if (!chosen.isEmpty()) {
      // Nothing holds the recorder's lock in this test, so taking the offer leads straight to the
      // red "Recorder Off".
      QCOMPARE(f.window().LoggingIndicator()->DrawnTexts(), QStringList{QStringLiteral("Recorder Off")});
      QCOMPARE(IndicatorColour(f), QColor(255, 0, 0));
    }
    // The next start has decided: the bus is not asked again.
    QVERIFY(f.Start());
    // The count stays at 1 in all three rows, so declining, or finding no NetworkManager, settles
    // the question as firmly as accepting.
    QCOMPARE(asked, 1);
  }

  void theFirstStartAsksTheBusItself() {
    if (bus_->Address().isEmpty()) QSKIP("dbus-daemon is not installed");
    QVERIFY(bus_->Own(kNetworkManagerName));
    WindowFixture f;
    // Here the real query is plugged in, so the answer travels from the private bus through to the
    // settings file.
    f.networkManagerRunning = NetworkManagerRunning;
    f.boxes.answers = {MessageAnswer::Ok};
    QVERIFY(f.Start());
    QVERIFY(ReadFile(f.SettingsFile()).find("Source=networkmanager") != std::string::npos);
    QVERIFY(bus_->Release(kNetworkManagerName));
  }

  void theIndicatorSaysWhetherTheRecorderRuns() {
    WindowFixture f;
    WriteFile(f.SettingsFile(), "[Connections]\nSource=networkmanager\n");
    // The lock is taken before the start, so the very first drawing must already say "Recorder
    // On".
    auto recorder = RecorderRuns(f.DataDir());
    QVERIFY(recorder);
    QVERIFY(f.Start());
    QtSurface* indicator = f.window().LoggingIndicator();
    QCOMPARE(indicator->DrawnTexts(), QStringList{QStringLiteral("Recorder On")});
    QCOMPARE(IndicatorColour(f), QColor(0, 255, 0));
    QVERIFY2(indicator->accessibleDescription().contains(QStringLiteral("Recorder On")),
             qPrintable(indicator->accessibleDescription()));
    QVERIFY(indicator->accessibleDescription().contains(QString::fromUtf8(kRecorderRunningText)));
    QVERIFY(f.button("cmdLogging")->isEnabled());

    // Stopped: the next tick of the status timer shows it.
    recorder.reset();
    // The tick is fired by hand, which spares the test a wait for the real timer.
    f.model().StatusTimerFired();
    QCOMPARE(indicator->DrawnTexts(), QStringList{QStringLiteral("Recorder Off")});
    QCOMPARE(IndicatorColour(f), QColor(255, 0, 0));
    QVERIFY(indicator->accessibleDescription().contains(QStringLiteral("Recorder Off")));
    QVERIFY(indicator->accessibleDescription().contains(QStringLiteral("systemctl --user enable --now")));

    // A click on it, or the logging command, says how to start the recorder.
    f.boxes.shown.clear();
    QTest::mouseClick(indicator, Qt::LeftButton);
    QTest::mouseClick(f.button("cmdLogging"), Qt::LeftButton);
    // The list was cleared before the clicks, so two entries mean one box for each click, both
    // with the same text.
    QCOMPARE(f.boxes.shown.size(), std::size_t{2});
    for (const ScriptedBoxes::Shown& shown : f.boxes.shown) QCOMPARE(shown.text, std::string(kRecorderStoppedText));
    // The clicks only explain; they do not start the recorder, so the indicator still says Off.
    QCOMPARE(indicator->DrawnTexts(), QStringList{QStringLiteral("Recorder Off")});
  }

 private:
  std::unique_ptr<PrivateBus> bus_;
};

REGISTER_QT_TEST(LiveStartWindowTest)
#include "LiveStartWindowTest.moc"
