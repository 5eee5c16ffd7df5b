// Not a test: starts the window on a data folder and saves a picture of each page, one
// of a connection taken out (which it brings back before it ends), one of a link still up
// where the recorder's links are the source and one is, and two of the window made larger.
// usage: ui_screenshots DATA_DIR SETTINGS_FILE OUT_DIR
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include "app/ui/AppServices.h"
#include "app/ui/GridView.h"
#include "app/ui/MainWindow.h"
#include "app/ui/ProgramLook.h"
#include "platform/qt/QtTranslation.h"
#include "support/ScriptedBoxes.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) return 2;
  InstallTranslations(app, QLocale::system());
  SetUpProgramLook(app);
  AppServices services(argv[1], argv[2]);
  ScriptedBoxes messages;
  MainWindow window(services, messages);
  window.show();
  const QString out = QString::fromLocal8Bit(argv[3]);
  QTimer::singleShot(300, &window, [&] {
    // Rows 2 to 4 selected as the user would, so the sums show them.
    MainWindowPresenter& model = window.Model();
    model.Log().LogGridMouseDown(MouseButton::Left);
    model.Log().logGrid.SetSelection(2, 4, 1, 1);
    model.Log().LogGridSelectionChanged();
    const char* const names[] = {"log", "statistics", "summary"};
    for (int page = 0; page < 3; ++page) {
      model.ChoosePage(page);
      QApplication::processEvents();
      window.grab().save(out + QStringLiteral("/screenshot-%1.png").arg(QLatin1String(names[page])));
    }
    // A connection taken out: greyed and struck through, with the menu that brings it back.
    model.ChoosePage(0);
    model.ExcludeConnection(3, true);
    model.Log().LogGridMouseDown(MouseButton::Left);
    model.Log().logGrid.SetSelection(4, 6, 1, 1);
    model.Log().LogGridSelectionChanged();
    QApplication::processEvents();
    GridView* grid = window.LogGrid();
    grid->selectionModel()->setCurrentIndex(grid->model()->index(2, 1), QItemSelectionModel::NoUpdate);
    const QRect cell = grid->visualRect(grid->currentIndex());
    QMenu* menu = window.Menu(PopupMenu::Edit);
    menu->popup(grid->viewport()->mapToGlobal(cell.center()));
    QApplication::processEvents();
    QPixmap shot = window.grab();
    QPainter painter(&shot);
    painter.drawPixmap(window.mapFromGlobal(menu->pos()), menu->grab());
    painter.end();
    menu->hide();
    model.ExcludeConnection(3, false);
    shot.save(out + QStringLiteral("/screenshot-excluded.png"));
    // A link the recorder counts, still up: its italic row grows, and the status bar tells it.
    if (!model.Session().Open().empty()) {
      model.ChoosePage(0);
      model.Log().LogGridMouseDown(MouseButton::Left);
      model.Log().logGrid.SetSelection(1, 1, 1, 1);
      model.Log().LogGridSelectionChanged();
      model.StatusTimerFired();
      QApplication::processEvents();
      window.grab().save(out + QStringLiteral("/screenshot-live.png"));
    }
    // The window made larger: more rows, wider columns, a larger graph.
    window.resize(1000, 700);
    for (const int page : {0, 2}) {
      model.ChoosePage(page);
      QApplication::processEvents();
      window.grab().save(out + QStringLiteral("/screenshot-large-%1.png").arg(QLatin1String(names[page])));
    }
    for (const auto& shown : messages.shown) qInfo("message: %s", shown.text.c_str());
    app.quit();
  });
  return app.exec();
}
