/*
 * Drives the real main window through its menu items and checks that what is saved in a dialog
 * reaches the cost settings, the log grid and the summary. Each test builds its own program in a
 * temporary directory, where a simulator writes the driver log before the window opens on it. A
 * dialog is then opened from the menu and worked on while it is modal, and the results are read
 * back once it has closed. Message boxes are answered from a script, so no test waits for a
 * person.
 */
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/ui/AboutBox.h"
#include "app/ui/AppServices.h"
#include "app/ui/GridView.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/MainWindow.h"
#include "settings/SettingsDialogOk.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "tests/support/QtTestRegistry.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TempDir.h"
#include "tests/ui/WhileOpen.h"

namespace {

// The real main window over a driver log of a few connections.
class RunningProgram {
 public:
  // Returns false if the simulator fails, the window is not exposed, or the model does not become
  // active in time. The log has to exist before the services and window are built over its
  // directory.
  bool Start(int connections) {
    const std::string data = dir / "data";
    std::filesystem::create_directories(data + "/WINDOWS");
    const std::string sim = std::string(PPPLOG_SIM) + " --out '" + data +
                            "/WINDOWS/ppplog.txt' --dialect 2 --connections " + std::to_string(connections) +
                            " --from 1998-01-01 --to 1998-03-31";
    if (std::system(sim.c_str()) != 0) return false;
    // The locale is fixed so that amounts and dates read the same on every machine, such as "1.50"
    // with a decimal point.
    services =
        std::make_unique<AppServices>(data, dir / "Tallexer.ini", QLocale(QLocale::English, QLocale::UnitedKingdom));
    window = std::make_unique<MainWindow>(*services, boxes);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return false;
    // A window on screen is not enough: the tests read the grids at once, so the event loop runs
    // until the model reports that it is activated.
    return QTest::qWaitFor([this] { return window->Model().Activated(); });
  }

  // Chooses the menu item and, while its modal window is open, works on it.
  template <class Dialog>
  bool Choose(const char* item, const std::function<void(Dialog&)>& work) {
    // The work has to close the dialog itself, by a button or Escape, for the modal call to end.
    return WhileOpen<Dialog>(*window, item, work);
  }

  QString Cell(int row, int col) { return window->LogGrid()->model()->index(row, col).data().toString(); }

  // Members are destroyed in reverse order: the window goes before the services and boxes it was
  // built with, and the directory goes last.
  TempDir dir;
  ScriptedBoxes boxes;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<MainWindow> window;
};

// Turns a grid length into seconds, so "1:02:03" gives 3600 + 120 + 3 = 3723. Text without exactly
// three parts, such as an empty cell, gives -1.
int Seconds(const QString& length) {
  const QStringList parts = length.split(QLatin1Char(':'));
  return parts.size() == 3 ? parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt() : -1;
}

}  // namespace

class MainWindowDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void serviceCostsSavedRecostTheLog() {
    RunningProgram m;
    QVERIFY(m.Start(5));
    QCOMPARE(m.Cell(0, 5), QString());  // service costs are off
    m.boxes.answers = {MessageAnswer::Ok};
    QVERIFY(m.Choose<ServiceCostsDialog>("mnuSCosts", [](ServiceCostsDialog& d) {
      d.servEnabledBox->setChecked(true);
      d.servConnectBox->setText(QStringLiteral("1.5"));
      QTest::mouseClick(d.okButton, Qt::LeftButton);
    }));
    QVERIFY(m.window->Model().Costs().servCostsOn);
    // The typed 1.5 must show with two decimals in all five rows, so connections already in the
    // log are costed again, not just new ones.
    for (int row = 0; row < 5; ++row)
      QVERIFY2(m.Cell(row, 5).contains(QStringLiteral("1.50")), qPrintable(m.Cell(row, 5)));
  }

  void communicationCostsLeftByCancelChangeNothing() {
    RunningProgram m;
    QVERIFY(m.Start(3));
    const QString before = m.Cell(0, 4);
    const std::size_t shown = m.boxes.shown.size();  // the adapter's notice at start
    QVERIFY(m.Choose<CommunicationCostsDialog>("mnuCCosts", [](CommunicationCostsDialog& d) {
      // The box is ticked before Cancel so that there is a change to throw away.
      d.enabledBox->setChecked(true);
      QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    }));
    QCOMPARE(m.boxes.shown.size(), shown);
    QVERIFY(!m.window->Model().Costs().commCostsOn);
    QCOMPARE(m.Cell(0, 4), before);

    // The same edit is now left by OK. This shows that the unchanged cell above was due to Cancel
    // and not to a setting without effect.
    m.boxes.answers = {MessageAnswer::Ok};
    QVERIFY(m.Choose<CommunicationCostsDialog>("mnuCCosts", [](CommunicationCostsDialog& d) {
      d.enabledBox->setChecked(true);
      d.connectChargeBox->setText(QStringLiteral("0.25"));
      QTest::mouseClick(d.okButton, Qt::LeftButton);
    }));
    QVERIFY(m.Cell(0, 4).contains(QStringLiteral("0.25")));
  }

  void optionsRereadTheLogWithTheConnectTime() {
    RunningProgram m;
    QVERIFY(m.Start(3));
    const int before = Seconds(m.Cell(0, 1));
    // Rules out the -1 of an unreadable cell, which would make the later sum meaningless.
    QVERIFY(before >= 0);
    m.boxes.answers = {MessageAnswer::Ok};
    QVERIFY(m.Choose<OptionsDialog>("mnuOptions", [](OptionsDialog& d) {
      d.additionalConnectTimeBox->setText(QStringLiteral("30"));
      QTest::mouseClick(d.okButton, Qt::LeftButton);
    }));
    QCOMPARE(m.window->Model().Costs().additionalConnectSeconds, std::int16_t{30});
    // The length is compared with its own earlier value, so the test does not depend on what the
    // simulator produced: a row of 100 seconds must now read 130.
    QCOMPARE(Seconds(m.Cell(0, 1)), before + 30);
  }

  void aBillingDaySavedRegroupsTheSummary() {
    RunningProgram m;
    QVERIFY(m.Start(30));
    QCOMPARE(m.window->SummaryGrid()->model()->index(0, 0).data().toString(), QStringLiteral("January"));
    QVERIFY(m.Choose<OptionsDialog>("mnuOptions", [](OptionsDialog& d) {
      // Selecting the old day first makes the typed 15 replace it instead of being added to it.
      d.billingGroup->periodStartDayBox->selectAll();
      QTest::keyClicks(d.billingGroup->periodStartDayBox, QStringLiteral("15"));
      QTest::mouseClick(d.okButton, Qt::LeftButton);
    }));
    QCOMPARE(m.window->Model().Costs().billing.periodStartDay, 15);
    // The simulated connections run from 1 January to 31 March 1998.
    const auto label = [&m](int row) { return m.window->SummaryGrid()->model()->index(row, 0).data().toString(); };
    // 1 January lies before the 15th, so the first connections belong to the period that began on
    // 15 December of the year before.
    QCOMPARE(label(0), QStringLiteral("15 Dec 1997 - 14 Jan 1998"));  // periods of two years
    QCOMPARE(label(1), QStringLiteral("15 Jan 1998 - 14 Feb 1998"));
  }

  void helpIndexAndAboutFromTheMenu() {
    RunningProgram m;
    QVERIFY(m.Start(1));
    // Triggered directly and not through Choose, because the help window stays open beside the
    // main window and does not block it.
    m.window->findChild<QAction*>(QStringLiteral("mnuHelpTopis"))->trigger();
    QVERIFY(OpenHelpWindow());
    QVERIFY(OpenHelpWindow()->isVisible());
    QCOMPARE(OpenHelpWindow()->Browser()->source().fragment(), QStringLiteral("10"));
    QVERIFY(m.Choose<AboutBox>("mnuAbout", [](AboutBox& about) { QTest::keyClick(&about, Qt::Key_Escape); }));

    // The pointer is taken before the close because the window is examined after it; closing must
    // hide the help window without deleting it at once.
    HelpWindow* help = OpenHelpWindow();
    m.window->close();  // closing the main window closes the help window
    QVERIFY(!help->isVisible());
  }
};

REGISTER_QT_TEST(MainWindowDialogsTest)
#include "MainWindowDialogsTest.moc"
