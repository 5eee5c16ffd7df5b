// File, Export...: the standard file dialog, the file's bytes against
// dialtally-report's sessions, and a file that cannot be written.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "WindowFixture.h"
#include "output/ExportSessions.h"
#include "output/ui/ExportCommand.h"
#include "support/CsvReader.h"
#include "support/ReportRunner.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// Telephone costs on, so the cost columns hold amounts; numbers in the locale's form.
std::string CostSettingsText(const std::string& point) {
  return "[Costs]\nsVersion=1.70\nbCommCosts=True\nvCommConnect=\"0" + point + "05\"\nvCommRate1=\"0" + point +
         "1\"\nvCommRate2=\"0" + point + "25\"\nvCommRate3=\"0" + point +
         "03\"\nvCommRatesDay1=" + std::string(24, '2') + "\nbServCosts=True\nvServMinute=\"0" + point +
         "0167\"\nvServDataMb=\"1\"\n";
}

// Answers the file dialog that opens while it lives, after noting what it showed.
class FileDialogAnswerer {
 public:
  explicit FileDialogAnswerer(std::function<void(QFileDialog*)> answer) : answer_(std::move(answer)) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      timer_.stop();
      opened = true;
      title = dialog->windowTitle();
      saving = dialog->acceptMode() == QFileDialog::AcceptSave;
      fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      fileType = dialog->selectedNameFilter();
      answer_(dialog);
    });
    timer_.start();
  }

  bool opened = false;
  QString title;
  bool saving = false;
  QString fileName;
  QString fileType;

 private:
  std::function<void(QFileDialog*)> answer_;
  QTimer timer_;
};

// A user who changes their mind.
void PressEscape(QFileDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }

// A user who picks the file type with the arrow keys in its box, types the path
// and presses Enter.
std::function<void(QFileDialog*)> SaveAs(const QString& fileType, const std::string& path) {
  return [fileType, path](QFileDialog* dialog) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    const int wanted = types->findText(fileType);
    for (int i = 0; i < types->count() && types->currentIndex() != wanted; ++i)
      QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    // Pasted over the proposed name, as a user pastes a path: typed a key at a time into
    // a window that offscreen never makes active, the dialog would keep the folders
    // the first keys matched selected and open one of them.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QApplication::clipboard()->setText(QString::fromStdString(path));
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Return);
  };
}

const QString kPlainType = QStringLiteral("CSV files (*.csv)");
const QString kSpreadsheetType = QStringLiteral("CSV for spreadsheets (*.csv)");

// File, Export... through the keyboard: Alt+F opens the menu, X chooses the item.
void ExportByKeyboard(MainWindow& window) {
  QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
  QMenu* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"));
  QTest::keyClick(file, Qt::Key_X);
}

}  // namespace

class ExportTest : public QObject {
  Q_OBJECT

 private slots:
  void savesTheShownConnectionsAsTheReportPrintsThem_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("period");
    QTest::newRow("the whole log") << "en_GB" << false;
    QTest::newRow("February") << "en_GB" << true;
    QTest::newRow("a locale with a decimal comma") << "de_DE" << true;
  }
  void savesTheShownConnectionsAsTheReportPrintsThem() {
    QFETCH(QString, locale);
    QFETCH(bool, period);
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(40));
    const bool comma = locale == QStringLiteral("de_DE");
    WriteFile(f.SettingsFile(), CostSettingsText(comma ? "," : "."));
    QVERIFY(f.Start(QLocale(locale)));
    std::string range;
    if (period) {
      PeriodFrame* p = f.window().PeriodControlsFrame();
      p->fromBox->selectAll();
      QTest::keyClicks(p->fromBox, QString::fromStdString(f.ShortDate(1998, 2, 1)));
      p->toBox->selectAll();
      QTest::keyClicks(p->toBox, QString::fromStdString(f.ShortDate(1998, 2, 28)));
      QTest::mouseClick(p->periodOption, Qt::LeftButton);
      QVERIFY(p->periodOption->isChecked());
      range = " --from 1998-02-01 --to 1998-02-28";
    }

    const std::string path = f.DataDir() + "/export.csv";
    f.window().chooseExportFile = [&path](QWidget*, ExportForm) { return std::optional(ExportChoice{path}); };
    ExportByKeyboard(f.window());
    QVERIFY(f.boxes.shown.empty());
    // The status bar says it was done, and where.
    QCOMPARE(f.model().statusBar.Text(), std::to_string(f.gridRows()) + " connections saved as " + path);

    // The report reads the same log with the same settings written with a point.
    const std::string reportSettings = f.DataDir() + "/report.ini";
    WriteFile(reportSettings, CostSettingsText("."));
    const ReportOutput report =
        RunReport("LC_ALL=C", "--data '" + f.DataDir() + "' --settings '" + reportSettings + "' sessions" + range);
    QCOMPARE(report.status, 0);
    const std::string saved = ReadFile(path);
    QCOMPARE(saved, report.out);
    const auto rows = CsvRows(saved);
    QCOMPARE(static_cast<int>(rows.size()) - 1, f.gridRows());
    QVERIFY(rows.size() > 5);
    QVERIFY(!rows[1].at(7).empty() && rows[1][7].find('.') != std::string::npos);  // a cost, with its point
  }

  void aCancelledDialogWritesNothing() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(5));
    QVERIFY(f.Start());
    const auto before = std::distance(std::filesystem::directory_iterator(f.DataDir()), {});
    FileDialogAnswerer dialog(PressEscape);
    ExportByKeyboard(f.window());
    QVERIFY(dialog.opened);
    QCOMPARE(dialog.title, QStringLiteral("Export Connections"));
    QVERIFY(dialog.saving);
    QCOMPARE(dialog.fileName, QStringLiteral("Connections.csv"));
    QCOMPARE(dialog.fileType, kPlainType);  // the form of today, until another is chosen
    QCOMPARE(std::distance(std::filesystem::directory_iterator(f.DataDir()), {}), before);
    QVERIFY(f.boxes.shown.empty());
  }

  // The file type of the save dialog chooses the form; the choice is offered
  // again, also after a restart, and the plain form stays the report's bytes.
  void savesTheLocalesSpreadsheetFormWhenItsFileTypeIsChosen() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(20));
    WriteFile(f.SettingsFile(), CostSettingsText(","));
    const QLocale german(QLocale::German, QLocale::Germany);
    QVERIFY(f.Start(german));
    const std::string reportSettings = f.DataDir() + "/report.ini";
    WriteFile(reportSettings, CostSettingsText("."));
    const auto report = [&](const std::string& options) {
      return RunReport("LC_ALL=de_DE.UTF-8",
                       "--data '" + f.DataDir() + "' --settings '" + reportSettings + "' sessions" + options);
    };

    const std::string sheet = f.DataDir() + "/sheet.csv";
    {
      FileDialogAnswerer dialog(SaveAs(kSpreadsheetType, sheet));
      ExportByKeyboard(f.window());
      QVERIFY(dialog.opened);
      QCOMPARE(dialog.fileType, kPlainType);
    }
    QVERIFY(f.boxes.shown.empty());
    QCOMPARE(f.model().statusBar.Text(), std::to_string(f.gridRows()) + " connections saved as " + sheet);
    const std::string saved = ReadFile(sheet);
    const auto rows = ReadCsv(saved, ';');
    QCOMPARE(static_cast<int>(rows.size()) - 1, f.gridRows());
    for (const auto& row : rows) QCOMPARE(row.size(), std::size_t{16});
    QCOMPARE(rows[0][7], std::string("comm_cost"));
    QVERIFY2(rows[1][7].find(',') != std::string::npos && rows[1][7].find('.') == std::string::npos,
             rows[1][7].c_str());
    QCOMPARE(saved, report(" --spreadsheet").out);

    // Offered again, and after a restart; the plain form chosen back.
    {
      FileDialogAnswerer dialog(PressEscape);
      ExportByKeyboard(f.window());
      QCOMPARE(dialog.fileType, kSpreadsheetType);
    }
    QVERIFY(f.Start(german));
    const std::string plain = f.DataDir() + "/plain.csv";
    {
      FileDialogAnswerer dialog(SaveAs(kPlainType, plain));
      ExportByKeyboard(f.window());
      QCOMPARE(dialog.fileType, kSpreadsheetType);
    }
    QCOMPARE(ReadFile(plain), report("").out);
    QVERIFY(ReadFile(plain).find(';') == std::string::npos);
    {
      FileDialogAnswerer dialog(PressEscape);
      ExportByKeyboard(f.window());
      QCOMPARE(dialog.fileType, kPlainType);
    }
    QVERIFY(f.boxes.shown.empty());
  }

  void aFileThatCannotBeWrittenIsReported() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(5));
    QVERIFY(f.Start());
    // A folder that has gone since it was chosen, as a removed stick's.
    const std::string folder = f.DataDir() + "/stick";
    const std::string path = folder + "/export.csv";
    f.window().chooseExportFile = [&path](QWidget*, ExportForm) { return std::optional(ExportChoice{path}); };
    f.window().findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
    QCOMPARE(f.boxes.shown.size(), std::size_t{1});
    QCOMPARE(f.boxes.shown[0].text, ExportFailedMessage(path, FileError::NotFound));
    QCOMPARE(f.boxes.shown[0].text,
             "The connections could not be saved as\r" + path + "\r\rThe folder does not exist.");
    QCOMPARE(f.boxes.shown[0].icon, MessageIcon::Exclamation);
    QCOMPARE(f.boxes.shown[0].buttons, MessageButtons::Ok);
    QVERIFY(!std::filesystem::exists(folder));
  }

  // The message names the real reason, not a missing folder whatever went wrong.
  void theMessageNamesTheRealReason() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(5));
    QVERIFY(f.Start());
    WriteFile(f.DataDir() + "/notes", "a file, not a folder");
    struct Case {
      std::string path;
      const char* reason;
    };
    for (const Case& c : {Case{f.DataDir() + "/notes/export.csv", "A part of the path is a file, not a folder."},
                          Case{f.DataDir() + "/gone/export.csv", "The folder does not exist."}}) {
      f.boxes.shown.clear();
      f.window().chooseExportFile = [&c](QWidget*, ExportForm) { return std::optional(ExportChoice{c.path}); };
      f.window().findChild<QAction*>(QStringLiteral("mnuExport"))->trigger();
      QVERIFY2(f.boxes.shown.size() == 1, f.model().statusBar.Text().c_str());
      QCOMPARE(f.boxes.shown[0].text, "The connections could not be saved as\r" + c.path + "\r\r" + c.reason);
      QVERIFY(f.model().statusBar.Text().find("saved") == std::string::npos);
    }
  }
};

REGISTER_QT_TEST(ExportTest)
#include "ExportTest.moc"
