#pragma once
// The real main window on a temporary data folder and settings file, its message
// boxes answered from a script.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "app/ui/AppServices.h"
#include "app/ui/GridView.h"
#include "app/ui/MainWindow.h"
#include "app/ui/PeriodFrame.h"
#include "platform/Clock.h"
#include "support/ScriptedBoxes.h"
#include "support/TempDir.h"
#include "widgets/QtSurface.h"

class WindowFixture {
 public:
  WindowFixture();
  ~WindowFixture();

  // Builds and shows a window as a start of the program; false when its first
  // activation did not run.
  bool Start(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedKingdom));
  // Closes it by the close box.
  void CloseByCloseBox();

  std::string DataDir() const { return dir_ / "data"; }
  std::string SettingsFile() const { return dir_ / "Tallexer.ini"; }
  void WriteAdapter(const char* logging);
  // ppplog-sim's driver log of n connections in the first quarter of 1998.
  bool SimulateDriverLog(int connections);
  std::string Registry() const;
  // Appends one connection to the session log: start, byte counters, end.
  void AddSession(DateTime start, int seconds, int transmitted = 0, int received = 0);
  // The regional formats the window shows its texts in.

  MainWindow& window() { return *window_; }
  MainWindowPresenter& model() { return window_->Model(); }
  const RegionalFormats& formats() const { return services_->formats; }
  template <class T>
  T* child(const char* name) {
    return window_->findChild<T*>(QString::fromLatin1(name));
  }
  QPushButton* button(const char* name) { return child<QPushButton>(name); }
  QString label(const char* name) { return child<QLabel>(name)->text(); }
  int gridRows() { return window_->LogGrid()->model()->rowCount(); }
  QString cell(int row, int col) { return window_->LogGrid()->model()->index(row, col).data().toString(); }
  // A click on the data row (0 = the first under the header) of logGrid.
  void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton);
  // A click on the tab of page 0, 1 or 2.
  void ClickTab(int page);
  std::string ShortDate(int y, int m, int d) const;
  const RegionalFormats& Formats() const { return services_->formats; }

  ScriptedBoxes boxes;
  // The window's clock when useClock is set; the machine's otherwise.
  FixedClock clock;
  bool useClock = false;
  // What the program's start asks of NetworkManager; nothing: the bus is not asked.
  std::function<bool()> networkManagerRunning;
  // Runs on the new window before it is shown.
  std::function<void(MainWindow&)> beforeShow;

 private:
  TempDir dir_;
  std::unique_ptr<AppServices> services_;
  std::unique_ptr<MainWindow> window_;
};
