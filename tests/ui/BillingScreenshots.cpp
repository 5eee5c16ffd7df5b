// Not a test: pictures of the billing period's settings, its forecast and a
// warning, on a demo log with a fixed clock.
// usage: billing_screenshots OUT_DIR
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "app/ui/AppServices.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgramLook.h"
#include "app/ui/StatisticsPage.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/qt/QtTranslation.h"
#include "platform/qt/gui/QtMessageBoxes.h"
#include "settings/ui/OptionsDialog.h"
#include "store/EventFile.h"
#include "support/AppendConnection.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"

namespace {

void AddSession(const std::string& log, DateTime start, int seconds, int transmitted, int received) {
  PosixFileSystem fs;
  AppendConnection(fs, log, start, seconds, transmitted, received);
}

// Evenings online from October 1998 to the clock's day, a little more each month.
void WriteDemo(const TempDir& dir) {
  // The folder must exist before sessions are appended to the log in it. The paths for the log and
  // the settings must match the ones main hands to AppServices.
  std::filesystem::create_directories(dir / "data");
  WriteFile(dir / "Tallexer.ini",
            "[Costs]\nsVersion=1.70\nbServCosts=True\nvServMinute=0.02\nvServFlatMonth=10\nvServDataMb=0.01\n"
            "[Billing]\niPeriodStartDay=15\nvBudget=16\niDataAllowanceMb=150\nsAllowanceBytes=Both\n"
            "iTimeAllowanceMinutes=900\n");
  // Day 0 is 1 October 1998 and day 145 is 23 February 1999, the eve of main's fixed clock. As 145
  // % 3 is 1, the last session written is day 144, on 22 February.
  for (int day = 0; day < 146; ++day) {
    const DateTime start{MakeDateTime(1998, 10, 1, 20, 0, 0)->seconds + day * kSecondsPerDay};
    if (day % 3 == 1) continue;
    // One more minute every eight days gives the growth, and the remainder scatters 0 to 10
    // minutes over it without chance, so each run draws the same log. Day 0 gets 12 minutes; day
    // 144 gets 12 + 18 + 7 = 37, with 1,110,000 bytes sent and 3,330,000 received.
    const int minutes = 12 + day / 8 + (day * 7) % 11;
    AddSession(dir / "data/SesLog.log", start, minutes * 60, minutes * 30000, minutes * 90000);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // QApplication has by now taken Qt's own options, such as -platform, out of argc, so only the
  // program's arguments are counted.
  if (argc != 2) return 2;
  InstallTranslations(app, QLocale::system());
  SetUpProgramLook(app);
  const QString out = QString::fromLocal8Bit(argv[1]);
  TempDir dir;
  WriteDemo(dir);
  AppServices services(dir / "data", dir / "Tallexer.ini", QLocale(QLocale::English, QLocale::UnitedKingdom));
  FixedClock clock(*MakeDateTime(1999, 2, 24, 21, 0, 0));
  // services keeps a pointer to a local of main, set before the window is built from services.
  services.clock = &clock;
  ScriptedBoxes messages;
  MainWindow window(services, messages);
  window.show();
  // The shots are taken inside app.exec(), once the window has had time to appear. Capturing by
  // reference works because main's locals live until exec returns.
  QTimer::singleShot(300, &window, [&] {
    MainWindowPresenter& model = window.Model();
    // The statistics page, scrolled to the billing period.
    model.ChoosePage(1);
    QScrollBar* bar = window.Statistics()->ScrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    window.grab().save(out + QStringLiteral("/screenshot-forecast.png"));

    // The window with the first warning's message box over it.
    model.ChoosePage(2);
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    for (const auto& shown : messages.shown) {
      // Only the first message on the billing period is drawn; with none, the picture is saved
      // without a box.
      if (shown.text.find("billing period") == std::string::npos) continue;
      QMessageBox box(QMessageBox::Warning, QStringLiteral("Dialtally"), QtMessageBoxes::DisplayText(shown.text),
                      QMessageBox::Ok);
      // show() rather than exec(), which would wait here for an answer.
      box.show();
      QApplication::processEvents();
      const QPixmap boxPicture = box.grab();
      // The painter ends with this loop body, before the picture is saved.
      QPainter painter(&picture);
      painter.drawPixmap((picture.width() - boxPicture.width()) / 2, (picture.height() - boxPicture.height()) / 2,
                         boxPicture);
      break;
    }
    picture.save(out + QStringLiteral("/screenshot-warning.png"));

    const ConnectionSourceList sources = services.Sources();
    CostSettings costs = model.Costs();
    OptionsDialog options(costs, services.settings, services.formats, messages, sources, &window);
    options.show();
    QApplication::processEvents();
    options.grab().save(out + QStringLiteral("/screenshot-options.png"));
    for (const auto& shown : messages.shown) qInfo("message: %s", shown.text.c_str());
    qInfo("warning field: %s", qPrintable(window.UsageWarning()->text()));
    // Ends app.exec(); otherwise the program would stay up with its window.
    app.quit();
  });
  return app.exec();
}
