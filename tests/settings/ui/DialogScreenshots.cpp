// Pictures of the settings dialogs, the help window and the about box, written as
// PNG files into the folder given, for a person to look at.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/ui/AboutBox.h"
#include "app/ui/AppServices.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgramLook.h"
#include "platform/IniSettingsStore.h"
#include "platform/linux/LinuxSystemInfo.h"
#include "platform/linux/PosixFileSystem.h"
#include "platform/linux/RegFileRegistry.h"
#include "platform/qt/QtRegionalFormats.h"
#include "platform/qt/QtTranslation.h"
#include "settings/CostSettingsIni.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/LinkChoicesDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "sources/ConnectionSources.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/TempDir.h"

namespace {

// The folder must exist already, since saving a pixmap creates no directories. A window that is
// not exposed in time only gives a warning, and its picture is still taken.
void Save(QWidget& window, const QString& folder, const QString& name) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qWarning("%s was not shown", qPrintable(name));
  // Lets pending layout and paint events run first, so that a change made just before, such as a
  // box unchecked, is in the picture.
  QApplication::processEvents();
  window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// The same made larger by the user, where the dialog grows.
void SaveGrown(QWidget& window, QSize more, const QString& folder, const QString& name) {
  // The wait below needs exactly this size, so `more` must be 0 in a direction the dialog does not
  // grow in; otherwise the wait runs out with a warning.
  const QSize size = window.size() + more;
  window.resize(size);
  if (!QTest::qWaitFor([&] { return window.size() == size; })) qWarning("%s did not grow", qPrintable(name));
  Save(window, folder, name);
  // The least size is also the default one, so a later picture of the same dialog, such as
  // frmCCosts-off, has its usual size again.
  window.resize(window.minimumSize());
}

// The whole screen with the main window and what a menu item opened on it.
void SaveScreen(const QString& folder, const QString& name) {
  QApplication::processEvents();
  // Window id 0 stands for the whole screen, so anything else open there is in the picture too.
  QApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// For items that open a modal dialog. The timer is set before the trigger because trigger() does
// not return while the dialog runs; the shot then fires from the dialog's own event loop and
// closes it, which lets trigger() return. The lambda holds folder and name by reference, so they
// must live until it has run.
void ChooseAndSave(MainWindow& window, const char* item, const QString& folder, const QString& name) {
  QTimer::singleShot(300, [&] {
    SaveScreen(folder, name);
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  window.findChild<QAction*>(QString::fromLatin1(item))->trigger();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Before any window is made, so that texts set in constructors are already translated.
  InstallTranslations(app, QLocale::system());
  SetUpProgramLook(app);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  // Declared ahead of everything that uses files in it, so it is destroyed after them.
  TempDir dir;
  PosixFileSystem fs;
  IniSettingsStore store(fs, dir / "Tallexer.ini");
  QtRegionalFormats formats;
  ScriptedBoxes boxes;
  CostSettings settings;
  LoadSettings(settings, store, formats);
  // Set after LoadSettings, which would otherwise overwrite these sample values.
  settings.commCostsOn = true;
  settings.commRates = {Money{}, Money{1000}, Money{2500}, Money{500}};
  settings.commRateDelayMinutes = 5;
  // Both ends count: 5 days by 10 hours make 50 cells of zone 2, and the next loops make 7 by 6,
  // or 42, of zone 3. Hours 8 to 17 and 0 to 5 do not overlap, so the order of the loops does not
  // matter.
  for (int day = 2; day <= 6; ++day)
    for (int hour = 8; hour <= 17; ++hour) settings.commRateZones.At(day, hour) = 2;
  for (int day = 1; day <= 7; ++day)
    for (int hour = 0; hour <= 5; ++hour) settings.commRateZones.At(day, hour) = 3;

  {
    // Each dialog lives in its own block and is gone before the next is made, so none is left over
    // in the whole-screen pictures.
    CommunicationCostsDialog dialog(settings, store, formats, boxes);
    Save(dialog, folder, QStringLiteral("frmCCosts"));
    SaveGrown(dialog, QSize(0, 150), folder, QStringLiteral("frmCCosts-taller"));
    dialog.enabledBox->setChecked(false);
    Save(dialog, folder, QStringLiteral("frmCCosts-off"));
  }
  {
    settings.servCostsOn = true;
    ServiceCostsDialog dialog(settings, store, formats, boxes);
    Save(dialog, folder, QStringLiteral("frmSCosts"));
    dialog.servEnabledBox->setChecked(false);
    Save(dialog, folder, QStringLiteral("frmSCosts-off"));
  }
  {
    RegFileRegistry registry(fs, dir / "system.reg");
    LinuxSystemInfo system(fs, registry, dir.path());
    const ConnectionSourceList sources = MakeConnectionSources({fs, system});
    OptionsDialog dialog(settings, store, formats, boxes, sources);
    Save(dialog, folder, QStringLiteral("frmOptions"));
    SaveGrown(dialog, QSize(160, 0), folder, QStringLiteral("frmOptions-wider"));
  }
  {
    // The first text holds two names, separated by a comma.
    LinkChoicesDialog dialog(LinkNamesTexts{"wwan0, Phone hotspot", "eth0"}, boxes, nullptr);
    Save(dialog, folder, QStringLiteral("frmLinks"));
  }
  {
    AboutBox about;
    Save(about, folder, QStringLiteral("frmAbout"));
  }
  {
    QWidget owner;
    InitHelp(&owner);
    ShowHelpContext(kHelpIndexContext);
    Save(*OpenHelpWindow(), folder, QStringLiteral("HelpWindow-index"));
    ShowHelpContext(160);
    Save(*OpenHelpWindow(), folder, QStringLiteral("HelpWindow-costs"));
    // Help is ended while its owner still exists.
    QuitHelp();
  }

  // The same from the menus of the program's own window.
  AppServices services(dir / "data", dir / "Program.ini");
  MainWindow window(services, boxes);
  window.show();
  if (!QTest::qWaitFor([&window] { return window.Model().Activated(); })) qWarning("the main window did not start");
  ChooseAndSave(window, "mnuCCosts", folder, QStringLiteral("program-mnuCCosts"));
  ChooseAndSave(window, "mnuSCosts", folder, QStringLiteral("program-mnuSCosts"));
  ChooseAndSave(window, "mnuOptions", folder, QStringLiteral("program-mnuOptions"));
  ChooseAndSave(window, "mnuAbout", folder, QStringLiteral("program-mnuAbout"));
  // Triggered directly, as the picture is taken after trigger() returns and no modal dialog has to
  // be closed.
  window.findChild<QAction*>(QStringLiteral("mnuHelpTopis"))->trigger();
  SaveScreen(folder, QStringLiteral("program-mnuHelpTopis"));
  window.close();
  return 0;
}
