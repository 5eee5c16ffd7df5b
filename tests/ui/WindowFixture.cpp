/*
 * Drives the real main window over files in a temporary folder. Tests first write the registry,
 * driver log or session log there; Start then builds the services on those paths and the window on
 * the services. Clicks and ShortDate use what Start built, so they must come after it.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>

#include "app/ui/ProgramLook.h"
#include "platform/linux/PosixFileSystem.h"
#include "settings/DesktopLookSetting.h"
#include "store/EventFile.h"
#include "support/AppendConnection.h"
#include "types/EventCodes.h"

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture() {
  // The window was built on the services, so it goes first.
  window_.reset();
  services_.reset();
}

bool WindowFixture::Start(const QLocale& locale) {
  // A second Start replaces window and services but keeps the folder, so the new window finds what
  // the last one stored.
  window_.reset();
  services_ = std::make_unique<AppServices>(DataDir(), SettingsFile(), locale);
  if (useClock) services_->clock = &clock;
  // The machine's own logs play no part in the tests.
  services_->pppdLogCandidates.clear();
  services_->searchJournal = false;
  services_->networkManagerRunning = networkManagerRunning;
  SetUpProgramLook(*qApp, LoadFollowDesktopLook(services_->settings));  // as the program starts
  window_ = std::make_unique<MainWindow>(*services_, boxes);
  if (beforeShow) beforeShow(*window_);
  window_->show();
  // Both waits run the event loop; the second ends after Qt's default five seconds if activation
  // never comes.
  if (!QTest::qWaitForWindowExposed(window_.get())) return false;
  return QTest::qWaitFor([this] { return window_->Model().Activated(); });
}

void WindowFixture::CloseByCloseBox() { window_->close(); }

void WindowFixture::WriteAdapter(const char* logging) {
  std::filesystem::create_directories(DataDir());
  WriteFile(
      dir_ / "data/system.reg",
      std::string("REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\System\\CurrentControlSet\\Services\\Class\\Net\\0000]\r\n"
                  "\"DeviceVxDs\"=\"pppmac.vxd\"\r\n\"Logging\"=\"") +
          logging + "\"\r\n");
}

bool WindowFixture::SimulateDriverLog(int connections) {
  std::filesystem::create_directories(DataDir() + "/WINDOWS");
  // The quotes keep a folder name with spaces one argument in the shell.
  const std::string command = std::string(PPPLOG_SIM) + " --out '" + DataDir() +
                              "/WINDOWS/ppplog.txt' --dialect 2 --connections " + std::to_string(connections) +
                              " --from 1998-01-01 --to 1998-03-31";
  return std::system(command.c_str()) == 0;
}

std::string WindowFixture::Registry() const { return ReadFile(dir_ / "data/system.reg"); }

void WindowFixture::ClickRow(int row, Qt::KeyboardModifiers modifiers, Qt::MouseButton button) {
  GridView* grid = window_->LogGrid();
  // visualRect answers in viewport coordinates, so the click goes to the viewport, not the grid.
  const QRect r = grid->visualRect(grid->model()->index(row, 1));
  QTest::mouseClick(grid->viewport(), button, modifiers, r.center());
}

void WindowFixture::ClickTab(int page) {
  QTabBar* bar = window_->Pages()->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
}

std::string WindowFixture::ShortDate(int y, int m, int d) const {
  // The date must exist in the calendar, as the result is dereferenced directly.
  return services_->formats.ShortDate(*MakeDateTime(y, m, d, 0, 0, 0));
}

void WindowFixture::AddSession(DateTime start, int seconds, int transmitted, int received) {
  std::filesystem::create_directories(DataDir());
  PosixFileSystem fs;
  AppendConnection(fs, DataDir() + "/SesLog.log", start, seconds, transmitted, received);
}
