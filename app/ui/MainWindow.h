#pragma once
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "app/core/MainView.h"
#include "app/core/MainWindowPresenter.h"
#include "app/core/StatusView.h"
#include "app/ui/AppServices.h"
#include "app/ui/UsageTray.h"
#include "output/ui/ExportCommand.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/gui/QtClipboard.h"

class GridView;
class LogPage;
class PeriodFrame;
class QtSurface;
class StatisticsPage;
class QLabel;
class QProgressBar;
class QTabWidget;

// The main window: its widgets in layouts that grow with it, forwarding every event
// to the model of the window and showing what it is told.
class MainWindow : public QMainWindow, public MainView, public StatusView {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  MainWindow(AppServices& services, MessageBoxes& messages, QWidget* parent = nullptr);
  ~MainWindow() override;

  MainWindowPresenter& Model() { return model_; }
  QtTimer& StatusTimer() { return statusTimer_; }
  QProgressBar* StatusProgress() const { return statusProgress_; }
  QLabel* StatusText() const { return statusText_; }
  QtSurface* LoggingIndicator() const { return loggingIndicator_; }
  QTabWidget* Pages() const { return tabs_; }
  QWidget* Page(int n) const;
  GridView* LogGrid() const;
  GridView* SummaryGrid() const { return summaryGrid_; }
  PeriodFrame* PeriodControlsFrame() const { return period_; }
  QMenu* Menu(PopupMenu which) const { return which == PopupMenu::Edit ? editMenu_ : loggingMenu_; }
  QAction* LoggingAction() const { return loggingAction_; }
  QtSurface* GraphPicture() const { return graphPicture_; }
  QScrollBar* GraphScrollBar() const { return graphScrollBar_; }
  QLabel* UsageWarning() const { return usageWarning_; }
  StatisticsPage* Statistics() const { return statisticsPage_; }
  const UsageTray& Tray() const { return *tray_; }

  // Asks for the file of File, Export...; the standard save dialog unless replaced.
  ExportFileChooser chooseExportFile = ChooseExportFile;

  void SetBusyCursor(bool busy) override;
  void ProcessPendingEvents() override;
  void ShowPeriodControls(const PeriodControls& controls) override;
  void ShowStatistics(const StatisticsTexts& texts) override;
  void ShowForecast(const ForecastTexts& texts) override;
  void ShowUsageWarning(WarningLevel level, const std::string& text) override;
  void Notify(const std::string& text) override;
  void ShowSums(const SumLabels& labels) override;
  void ShowLoggingCommand(bool on) override;
  void EnableLoggingCommand(bool enabled, const std::string& reason) override;
  void ShowGraphScroll(std::size_t first, std::size_t lastFirst) override;
  void ShowPage(int page) override;
  void PopUp(PopupMenu menu) override;
  void Quit() override;
  void ShowProgress(std::int32_t min, std::int32_t max, std::int32_t value) override;
  void ShowStatusText(const std::string& text) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenus();
  void CreateControls(QWidget* client);
  QWidget* CreateSummaryPage();
  QLayout* CreateCommandColumn(QWidget* client);
  void CreateStatusBar();
  // The period frame, the page tabs, each page's contents, then the commands top to bottom.
  void SetTabOrder();
  // The words a screen reader gives for the logging indicator and for the usage graph.
  void DescribeLoggingButton();
  void DescribeLoggingIndicator();
  void DescribeGraph();
  QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int height);
  // At the place and size of the last run when they still fit a screen; else at the
  // default size, centred.
  void Place();
  void CentreOnScreen();
  // The settings dialog, modal, then the refresh its saved settings call for.
  void OpenSettingsDialog(SettingsDialog which);
  // The drawings and the tabs' icons drawn again in the palette's colours.
  void ShowLookColours();
  void Print();
  void Copy();

  AppServices& services_;
  MessageBoxes& messages_;
  QtTimer statusTimer_;
  ConnectionSourceList sources_;  // before model_, which reads through them
  MainWindowPresenter model_;
  QtClipboard clipboard_;
  QMenu* editMenu_ = nullptr;
  QMenu* loggingMenu_ = nullptr;
  QAction* loggingAction_ = nullptr;
  PeriodFrame* period_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  LogPage* logPage_ = nullptr;
  StatisticsPage* statisticsPage_ = nullptr;
  GridView* summaryGrid_ = nullptr;
  QtSurface* graphPicture_ = nullptr;
  QScrollBar* graphScrollBar_ = nullptr;  // earlier months of a graph of more than twelve
  QtSurface* loggingIndicator_ = nullptr;
  QLabel* usageWarning_ = nullptr;
  std::unique_ptr<UsageTray> tray_;
  QProgressBar* statusProgress_ = nullptr;
  QLabel* statusText_ = nullptr;
  QPushButton* loggingButton_ = nullptr;
  bool loggingChecked_ = true;
  int busy_ = 0;
  bool activationQueued_ = false;
};
