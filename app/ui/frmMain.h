/*
 * Declares the window that stands between Qt and MainWindowModel: events enter through the
 * protected handlers, and what is to be shown comes back through the MainView overrides. Model,
 * graph, timer and clipboard are held by value, while the services and message boxes belong to
 * someone else. The accessors hand out inner widgets. Without the Q_OBJECT macro, the class can't
 * declare signals or slots of its own.
 */
#pragma once
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>

#include "app/core/MainView.h"
#include "app/core/MainWindowModel.h"
#include "app/ui/AppServices.h"
#include "app/ui/QtTimer.h"
#include "output/ui/QtClipboard.h"
#include "views/clsGraph.h"

// Pointers to these classes need no more than their names, which keeps their headers out of every
// file that includes this one.
class GridView;
class LogPage;
class PeriodFrame;
class QtSurface;
class StatisticsPage;

// The main window: its widgets at their places, forwarding every event to the
// model of the window and showing what it is told.
class frmMain : public QMainWindow, public MainView {
 public:
  frmMain(AppServices& services, MessageBoxes& messages, QWidget* parent = nullptr);
  ~frmMain() override;

  MainWindowModel& model() { return model_; }
  QtTimer& statusTimer() { return timStatBar_; }
  QtSurface* picStatBar() const { return picStatBar_; }
  QtSurface* picEnable() const { return picEnable_; }
  // n must be 0, 1 or 2: operator[] doesn't check it, and the cast turns a negative n into a huge
  // index.
  QtSurface* picTab(int n) const { return picTab_[static_cast<std::size_t>(n)]; }
  QWidget* picContain(int n) const { return picContain_[static_cast<std::size_t>(n)]; }
  GridView* grdTime() const;
  GridView* grdSum() const { return grdSum_; }
  PeriodFrame* periodFrame() const { return period_; }
  // A value other than Edit gives the logging menu.
  QMenu* menu(PopupMenu which) const { return which == PopupMenu::Edit ? mnuEdit_ : mnuLogging_; }
  QAction* mnuLog() const { return mnuLog_; }

  void SetBusyCursor(bool busy) override;
  void ProcessPendingEvents() override;
  void ShowPeriodControls(const PeriodControls& controls) override;
  void ShowStatistics(const StatisticsTexts& texts) override;
  void ShowSums(const SumLabels& labels) override;
  void ShowLoggingCommand(bool on) override;
  void ShowPage(int page) override;
  void PopUp(PopupMenu menu) override;
  void Quit() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreateControls(QWidget* client);
  QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);
  void CentreOnScreen();
  // The settings dialog, modal, then the refresh its saved settings call for.
  void OpenSettingsDialog(SettingsDialog which);
  void Print();
  void Copy();
  // The steps of the refresh and of the first activation that live outside the model.
  void ConnectLaterSteps();

  // References, not owned: both objects must outlive the window.
  AppServices& services_;
  MessageBoxes& messages_;
  QtTimer timStatBar_;
  // Members are built in the order written and destroyed in reverse, so the timer above exists
  // before the model and is still there while the model is destroyed.
  MainWindowModel model_;
  clsGraph graph_;
  QtClipboard clipboard_;
  // These pointers start as null, so an accessor called before the widgets are created returns
  // null.
  QMenu* mnuEdit_ = nullptr;
  QMenu* mnuLogging_ = nullptr;
  QAction* mnuLog_ = nullptr;
  PeriodFrame* period_ = nullptr;
  std::array<QtSurface*, 3> picTab_{};
  std::array<QWidget*, 3> picContain_{};
  LogPage* logPage_ = nullptr;
  StatisticsPage* statisticsPage_ = nullptr;
  GridView* grdSum_ = nullptr;
  QtSurface* picGraph_ = nullptr;
  QtSurface* picEnable_ = nullptr;
  QtSurface* picStatBar_ = nullptr;
  QPushButton* cmdLogging_ = nullptr;
  bool loggingChecked_ = true;
  int busy_ = 0;
  bool activationQueued_ = false;
};
