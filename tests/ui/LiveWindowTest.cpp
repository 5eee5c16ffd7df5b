// The real window with the recorder's links as the source: a link still up is an
// italic row with its tooltip, grows in the status bar, and shows in the tray's tooltip.
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <filesystem>

#include "WindowFixture.h"
#include "app/ui/UsageTray.h"
#include "ingest/live/LiveRecorder.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "tests/support/QtTestRegistry.h"

namespace {

const DateTime kUp = *MakeDateTime(2001, 8, 15, 14, 2, 0);

// The recorder's checkpoint of one link up since kUp, read at t seconds with these counts.
bool RecordLink(const std::string& dataDir, std::int64_t t, std::uint64_t sent, std::uint64_t received) {
  std::filesystem::create_directories(dataDir);
  PosixFileSystem fs;
  RegFileRegistry registry{fs, dataDir + "/recorder.reg"};
  LinuxSystemInfo system{fs, registry, dataDir};
  LiveRecorder recorder(fs, system);
  if (recorder.Resume("boot") != StoreOutcome::Stored) return false;
  const LinkReading first{"wwan0", "3", "statistics", 0, 0};
  const LinkReading now{"wwan0", "3", "statistics", sent, received};
  if (recorder.Links().Open().empty()) recorder.Links().Update({first}, true, {kUp, 100});
  recorder.Links().Update({now}, true, {DateTime{kUp.seconds + t}, 100 + t});
  return recorder.Checkpoint() == StoreOutcome::Stored;
}

// The lock a running recorder holds.
std::unique_ptr<FileLock> RecorderRuns(const std::string& dataDir) {
  static PosixFileSystem fs;
  FileError error = FileError::None;
  return fs.LockFile(dataDir + "/" + kRecorderLockName, false, error);
}

}  // namespace

class LiveWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void anOpenLinkGrowsInTheGridAndTheStatusBar() {
    WindowFixture f;
    f.useClock = true;
    f.clock.now = DateTime{kUp.seconds + 5025};
    WriteFile(f.SettingsFile(), "[Connections]\nSource=networkmanager\n");
    f.AddSession(*MakeDateTime(2001, 8, 15, 9, 0, 0), 600, 1000, 2000);
    QVERIFY(RecordLink(f.DataDir(), 300, 2'300'000, 10'000'000));
    const auto running = RecorderRuns(f.DataDir());
    QVERIFY(running);
    QVERIFY(f.Start());
    f.model().StatusTimerFired();  // the first refresh's text has had its time
    QCOMPARE(f.gridRows(), 2);
    QCOMPARE(f.cell(1, 1), QStringLiteral("1:23:45"));
    QCOMPARE(f.cell(1, 2), QStringLiteral("2300000"));
    QCOMPARE(f.cell(1, 3), QStringLiteral("10000000"));
    const QModelIndex open = f.window().LogGrid()->model()->index(1, 0);
    QVERIFY(open.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("Still up")));
    QVERIFY(f.window().LogGrid()->model()->index(0, 0).data(Qt::ToolTipRole).isNull());
    QCOMPARE(f.window().StatusText()->text(), QStringLiteral("Connected since 14:02: 1:23:45, 12.3 MB"));

    // The row is drawn italic, the stored one above it is not.
    QVERIFY(open.data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(!f.window().LogGrid()->model()->index(0, 0).data(Qt::FontRole).value<QFont>().italic());

    // A second later the length has grown; the bytes wait for the recorder's next checkpoint.
    f.clock.now = DateTime{kUp.seconds + 5026};
    f.model().StatusTimerFired();
    QCOMPARE(f.cell(1, 1), QStringLiteral("1:23:46"));
    QCOMPARE(f.window().StatusText()->text(), QStringLiteral("Connected since 14:02: 1:23:46, 12.3 MB"));

    // The tray tells the period so far, the open link with it: 10 stored minutes and 83 up.
    const QString tip = f.window().Tray().ToolTip();
    QVERIFY2(tip.contains(QStringLiteral("93 min")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("12.3 MB")), qPrintable(tip));
    if (QSystemTrayIcon::isSystemTrayAvailable()) QCOMPARE(f.window().Tray().Icon()->toolTip(), tip);
    else QVERIFY(f.window().Tray().Icon() == nullptr);
  }

  // Export is of what is stored: the open link is not in the file.
  void exportLeavesTheOpenLinkOut() {
    WindowFixture f;
    f.useClock = true;
    f.clock.now = DateTime{kUp.seconds + 600};
    WriteFile(f.SettingsFile(), "[Connections]\nSource=networkmanager\n");
    f.AddSession(*MakeDateTime(2001, 8, 15, 9, 0, 0), 600, 1000, 2000);
    QVERIFY(RecordLink(f.DataDir(), 300, 5000, 6000));
    QVERIFY(f.Start());
    QCOMPARE(f.gridRows(), 2);
    const std::string path = f.DataDir() + "/export.csv";
    f.window().chooseExportFile = [&path](QWidget*, ExportForm) { return std::optional(ExportChoice{path}); };
    QTest::keyClick(&f.window(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(f.window().menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile")), Qt::Key_X);
    QVERIFY(f.boxes.shown.empty());
    const std::string saved = ReadFile(path);
    QVERIFY2(saved.find("2001-08-15 09:00:00") != std::string::npos, saved.c_str());
    QVERIFY2(saved.find("2001-08-15 14:02") == std::string::npos, saved.c_str());
    QCOMPARE(f.model().statusBar.Text(), "1 connection saved as " + path);
  }

  void theTrayToolTipTellsThePeriodAndTheWarning_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << int(WarningLevel::None)
                          << QStringLiteral(
                                 "Dialtally\nBilling period 01/08/2001 - 31/08/2001:\n85 min, 3.0 MB, "
                                 "12.00 so far");
    QTest::newRow("near") << int(WarningLevel::Near)
                          << QStringLiteral(
                                 "Dialtally\nBilling period 01/08/2001 - 31/08/2001:\n85 min, 3.0 MB, "
                                 "12.00 so far\nLimit near: Budget 85 %");
    QTest::newRow("reached") << int(WarningLevel::Reached)
                             << QStringLiteral(
                                    "Dialtally\nBilling period 01/08/2001 - 31/08/2001:\n85 min, 3.0 MB, "
                                    "12.00 so far\nLimit reached: Budget 85 %");
  }
  void theTrayToolTipTellsThePeriodAndTheWarning() {
    QFETCH(int, level);
    QFETCH(QString, expected);
    ForecastTexts texts;
    texts.period = "01/08/2001 - 31/08/2001";
    texts.usageMinutes = "85 min";
    texts.megabytes = "3.0 MB";
    texts.costs = "12.00";
    QCOMPARE(UsageTray::ToolTipText(texts, static_cast<WarningLevel>(level), QStringLiteral("Budget 85 %")), expected);
    // Before the first forecast there is no period to tell.
    QCOMPARE(UsageTray::ToolTipText({}, WarningLevel::None, {}), QStringLiteral("Dialtally"));
  }
};

REGISTER_QT_TEST(LiveWindowTest)
#include "LiveWindowTest.moc"
