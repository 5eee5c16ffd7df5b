// Dialtally: the log of the dial-up connections and what they cost.
#include <QApplication>

#include "app/ui/AppServices.h"
#include "app/ui/ProgramLook.h"
#include "app/ui/QtMessageBoxes.h"
#include "app/ui/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dialtally"));
  SetUpProgramLook(app);
  AppServices services(DefaultDataDirectory(), QtSettingsStore::DefaultPath());
  QtMessageBoxes messages;
  frmMain window(services, messages);
  messages.SetParent(&window);
  window.show();
  return app.exec();
}
