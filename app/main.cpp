// Dialtally: the log of the dial-up connections and what they cost.
#include <QApplication>
#include <csignal>

#include "app/ui/AppServices.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgramLook.h"
#include "platform/linux/SettingsPath.h"
#include "platform/qt/QtTranslation.h"
#include "platform/qt/gui/QtMessageBoxes.h"
#include "settings/DesktopLookSetting.h"

int main(int argc, char** argv) {
  // Past a file size limit a write must fail as on a full disk, which the import
  // survives, instead of ending the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dialtally"));
  InstallTranslations(app, QLocale::system());
  AppServices services(DefaultDataDirectory(), DefaultSettingsPath());
  // Before the window: its controls are laid out, and their texts fitted, in the look's font.
  SetUpProgramLook(app, LoadFollowDesktopLook(services.settings));
  QtMessageBoxes messages;
  MainWindow window(services, messages);
  messages.SetParent(&window);
  window.show();
  return app.exec();
}
