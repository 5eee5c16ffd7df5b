#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>

#include "app/core/TabStrip.h"
#include "app/ui/AboutBox.h"
#include "app/ui/GridView.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/LogPage.h"
#include "app/ui/MouseButtonOf.h"
#include "app/ui/PageBorder.h"
#include "app/ui/PeriodFrame.h"
#include "app/ui/StatisticsPage.h"
#include "output/CopyCommand.h"
#include "output/ui/PrintCommand.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "views/UsageGraph.h"
#include "widgets/QtSurface.h"
#include "widgets/Twips.h"

namespace {

// Below the menu bar the window holds 9435 x 6495 twips: its 9450 x 6510 outside
// less the single fixed border.
constexpr int kClientWidth = 9435;
constexpr int kClientHeight = 6495;

}  // namespace

MainWindow::MainWindow(AppServices& services, MessageBoxes& messages, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services),
      messages_(messages),
      statusTimer_([this] { model_.StatusTimerFired(); }),
      sources_(services.Sources()),
      model_(MainWindowServices{services.fs, services.system, services.registry, services.settings, services.formats,
                                messages, statusTimer_, *services.clock, sources_},
             *this) {
  InitHelp(this);
  setObjectName(QStringLiteral("frmMain"));
  auto* client = new QWidget(this);
  client->setFixedSize(Px(kClientWidth), Px(kClientHeight));
  client->setAutoFillBackground(true);
  QPalette grey = client->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));
  client->setPalette(grey);
  setCentralWidget(client);
  CreateMenus();
  CreateControls(client);
  model_.Summary().graph.Output(graphPicture_);

  model_.Load(*statusBarPicture_, *loggingIndicator_);
  logPage_->FitGridFont(services.formats);
  for (int n = 0; n < kTabCount; ++n) DrawTabImage(*tabPictures_[static_cast<std::size_t>(n)], n);
  ShowPage(0);

  setWindowTitle(QStringLiteral("Dialtally"));
  QApplication::setApplicationDisplayName(QString());
  adjustSize();
  setFixedSize(size());
  CentreOnScreen();
}

MainWindow::~MainWindow() {
  // The grids outlive their views only inside the model; the views go first.
  delete centralWidget();
}

GridView* MainWindow::LogGrid() const { return logPage_->LogGrid(); }

void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  const auto item = [](QMenu* menu, const char* name, const QString& text, bool enabled = true) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  connect(item(file, "mnuPrint", QStringLiteral("&Print Log")), &QAction::triggered, this, [this] { Print(); });
  connect(item(file, "mnuExport", QStringLiteral("E&xport...")), &QAction::triggered, this, [this] {
    if (const auto done =
            ExportCommand(this, chooseExportFile, {services_.fs, messages_, services_.settings, services_.formats},
                          model_.Table(), model_.Log().Range()))
      model_.ShowStatusText(*done);
  });
  file->addSeparator();
  connect(item(file, "mnuExit", QStringLiteral("&Exit")), &QAction::triggered, this, [this] { model_.Exit(); });

  editMenu_ = bar->addMenu(QStringLiteral("&Edit"));
  editMenu_->setObjectName(QStringLiteral("mnuEdit"));
  connect(item(editMenu_, "mnuCopy", QStringLiteral("&Copy")), &QAction::triggered, this, [this] { Copy(); });

  loggingMenu_ = bar->addMenu(QStringLiteral("&Logging"));
  loggingMenu_->setObjectName(QStringLiteral("mnuLogging"));
  loggingAction_ = item(loggingMenu_, "mnuLog", QStringLiteral("&Logging On"));
  loggingAction_->setCheckable(true);
  loggingAction_->setChecked(true);
  connect(loggingAction_, &QAction::triggered, this, [this] {
    // The check mark shows the switch, not the click.
    loggingAction_->setChecked(loggingChecked_);
    model_.LoggingCommand();
  });
  connect(item(loggingMenu_, "mnuUpdate", QStringLiteral("&Update Log")), &QAction::triggered, this,
          [this] { model_.UpdateLog(); });
  connect(item(loggingMenu_, "mnuClearLog", QStringLiteral("&Clear Log")), &QAction::triggered, this,
          [this] { model_.ClearLog(); });

  QMenu* pref = bar->addMenu(QStringLiteral("&Settings"));
  pref->setObjectName(QStringLiteral("mnuPref"));
  connect(item(pref, "mnuSCosts", QStringLiteral("&Service Costs")), &QAction::triggered, this,
          [this] { OpenSettingsDialog(SettingsDialog::ServiceCosts); });
  connect(item(pref, "mnuCCosts", QStringLiteral("&Communication Costs")), &QAction::triggered, this,
          [this] { OpenSettingsDialog(SettingsDialog::CommunicationCosts); });
  connect(item(pref, "mnuOptions", QStringLiteral("&Options")), &QAction::triggered, this,
          [this] { OpenSettingsDialog(SettingsDialog::Options); });

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  connect(item(help, "mnuHelpTopis", QStringLiteral("&Help Index")), &QAction::triggered, this,
          [] { ShowHelpContext(kHelpIndexContext); });
  help->addSeparator();
  connect(item(help, "mnuAbout", QStringLiteral("&About")), &QAction::triggered, this, [this] {
    AboutBox about(this);
    about.exec();
  });
}

QPushButton* MainWindow::Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  return button;
}

void MainWindow::CreateControls(QWidget* client) {
  auto* lineTop = new QFrame(client);
  lineTop->setGeometry(0, 0, Px(9480), 1);
  lineTop->setAutoFillBackground(true);
  QPalette white = lineTop->palette();
  white.setColor(QPalette::Window, Qt::white);
  lineTop->setPalette(white);

  period_ = new PeriodFrame(client);
  LogPagePresenter& logPresenter = model_.Log();
  connect(period_->wholeLogOption, &QRadioButton::clicked, this, [&logPresenter] { logPresenter.WholeLogClicked(); });
  connect(period_->periodOption, &QRadioButton::clicked, this, [&logPresenter] { logPresenter.PeriodClicked(); });
  connect(period_->endOfLogBox, &QCheckBox::clicked, this,
          [&logPresenter](bool checked) { logPresenter.EndOfLogClicked(checked); });
  connect(period_->fromBox, &QLineEdit::textEdited, this,
          [&logPresenter](const QString& text) { logPresenter.FromTextChanged(text.toStdString()); });
  connect(period_->toBox, &QLineEdit::textEdited, this,
          [&logPresenter](const QString& text) { logPresenter.ToTextChanged(text.toStdString()); });

  auto* border = new PageBorder(client);
  border->setObjectName(QStringLiteral("shpTabBlack"));
  border->setGeometry(TwipsRect(60, 1050, 7875, 5030));

  logPage_ = new LogPage(logPresenter.logGrid, client);
  logPage_->setGeometry(TwipsRect(120, 1140, 7755, 4875));
  statisticsPage_ = new StatisticsPage(client);
  statisticsPage_->setGeometry(TwipsRect(120, 1200, 7755, 4755));
  auto* summary = new QWidget(client);
  summary->setGeometry(TwipsRect(120, 1140, 7755, 4875));
  summaryGrid_ = new GridView(model_.Summary().summaryGrid, summary);
  summaryGrid_->setObjectName(QStringLiteral("grdSum"));
  summaryGrid_->setGeometry(TwipsRect(120, 120, 7515, 1950));
  graphPicture_ = new QtSurface(summary, Px(7515), Px(2535), 7515, 2535, Color::Rgb(255, 255, 255));
  graphPicture_->setObjectName(QStringLiteral("picGraph"));
  graphPicture_->move(Px(120), Px(2220));
  // In the gap between the grid and the graph, so that nothing moves.
  graphScrollBar_ = new QScrollBar(Qt::Horizontal, summary);
  graphScrollBar_->setObjectName(QStringLiteral("scrGraph"));
  graphScrollBar_->setGeometry(TwipsRect(120, 2070, 7515, 150));
  graphScrollBar_->setPageStep(static_cast<int>(UsageGraph::kMostShown) - 1);
  graphScrollBar_->hide();
  connect(graphScrollBar_, &QScrollBar::valueChanged, this,
          [this](int first) { model_.Summary().ScrollGraph(static_cast<std::size_t>(first)); });
  pages_ = {logPage_, statisticsPage_, summary};
  for (std::size_t n = 0; n < pages_.size(); ++n) pages_[n]->setObjectName(QStringLiteral("picContain%1").arg(n));

  for (std::size_t n = 0; n < tabPictures_.size(); ++n) {
    // Placed 24 pixels above the page outline, so the front tab opens into the page.
    auto* tab = new QtSurface(client, kTabImageWidth, kTabImageHeight, kTabImageWidth, kTabImageHeight);
    tab->setObjectName(QStringLiteral("picTab%1").arg(n));
    tab->move(Px(60), border->y() - 24);
    tab->installEventFilter(this);
    tabPictures_[n] = tab;
  }

  GridView* logGrid = logPage_->LogGrid();
  logGrid->onKey = [&logPresenter] { logPresenter.LogGridKey(); };
  logGrid->onMouseDown = [&logPresenter](MouseButton button) { logPresenter.LogGridMouseDown(button); };
  logGrid->onUserSelection = [&logPresenter] { logPresenter.LogGridUserSelection(); };
  summaryGrid_->onMouseDown = [this](MouseButton button) { model_.Summary().SummaryGridMouseDown(button); };
  logGrid->onCopy = [this] { Copy(); };
  logPage_->AttachExclusion(editMenu_, model_);
  summaryGrid_->onCopy = [this] { Copy(); };

  loggingIndicator_ = new QtSurface(client, Px(1335), Px(480), 1335, 480, Color::Rgb(255, 0, 0));
  loggingIndicator_->setObjectName(QStringLiteral("picEnable"));
  loggingIndicator_->move(Px(8040), Px(120));
  loggingIndicator_->installEventFilter(this);
  // Between the logging indicator and its button: coloured once a budget or allowance is 80 % used.
  usageWarning_ = new QLabel(client);
  usageWarning_->setObjectName(QStringLiteral("lblUsageWarning"));
  usageWarning_->setGeometry(TwipsRect(8040, 660, 1335, 360));
  usageWarning_->setAlignment(Qt::AlignCenter);
  usageWarning_->setAutoFillBackground(true);
  ShowUsageWarning(WarningLevel::None, "");

  // Every Alt key has one owner, so one press runs its command: Alt+L and Alt+E
  // open the Logging and Edit menus, Alt+C clears the log and Alt+X exits.
  loggingButton_ = Button(client, "cmdLogging", QStringLiteral("Logging &Off"), TwipsRect(8040, 1080, 1335, 435));
  connect(loggingButton_, &QPushButton::clicked, this, [this] { model_.LoggingCommand(); });
  connect(Button(client, "cmdUpdate", QStringLiteral("&Update Log"), TwipsRect(8040, 1980, 1335, 435)),
          &QPushButton::clicked, this, [this] { model_.UpdateLog(); });
  connect(Button(client, "cmdClear", QStringLiteral("&Clear Log"), TwipsRect(8040, 2520, 1335, 435)),
          &QPushButton::clicked, this, [this] { model_.ClearLog(); });
  connect(Button(client, "cmdPrint", QStringLiteral("&Print Log"), TwipsRect(8040, 3060, 1335, 435)),
          &QPushButton::clicked, this, [this] { Print(); });
  connect(Button(client, "cmdExit", QStringLiteral("E&xit"), TwipsRect(8040, 5580, 1335, 495)), &QPushButton::clicked,
          this, [this] { model_.Exit(); });

  statusBarPicture_ = new QtSurface(client, Px(9435), Px(315), 9435, 315);
  statusBarPicture_->setObjectName(QStringLiteral("picStatBar"));
  statusBarPicture_->move(0, Px(6180));
}

void MainWindow::OpenSettingsDialog(SettingsDialog which) {
  const CostSettings& costs = model_.Costs();
  std::unique_ptr<CostSettingsDialog> dialog;
  switch (which) {
    case SettingsDialog::ServiceCosts:
      dialog = std::make_unique<ServiceCostsDialog>(costs, services_.settings, services_.formats, messages_, this);
      break;
    case SettingsDialog::CommunicationCosts:
      dialog =
          std::make_unique<CommunicationCostsDialog>(costs, services_.settings, services_.formats, messages_, this);
      break;
    case SettingsDialog::Options:
      dialog = std::make_unique<OptionsDialog>(costs, services_.settings, services_.formats, messages_, sources_, this);
      break;
  }
  dialog->exec();
  const std::optional<CostSettings> accepted = dialog->Accepted();
  dialog.reset();  // unloaded before the window repaints and refreshes
  model_.SettingsDialogClosed(which, accepted);
}

void MainWindow::Print() {
  PrintCommand(this, model_.Table(), model_.Log().Range(), model_.statusBar, services_.formats,
               [this](const std::string& text) { model_.ShowStatusText(text); });
}

void MainWindow::Copy() { CopyToClipboard(model_.CopyText(), clipboard_); }

void MainWindow::CentreOnScreen() {
  if (const QScreen* s = screen()) {
    const QRect area = s->geometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (activationQueued_) return;
  activationQueued_ = true;
  // The first activation waits for the window's first paint: shown is not yet on
  // the screen (a window manager maps it later), and a long first import must not
  // run behind a black window.
  centralWidget()->installEventFilter(this);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QuitHelp();
  QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == centralWidget()) {
    centralWidget()->removeEventFilter(this);
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [this] { model_.Activate(); });
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    for (std::size_t n = 0; n < tabPictures_.size(); ++n) {
      if (watched == tabPictures_[n] && tabPictures_[n]->isVisible()) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        model_.TabMouseUp(at.x(), at.y());
        return true;
      }
    }
  }
  if (event->type() == QEvent::MouseButtonPress && watched == loggingIndicator_) {
    model_.LoggingIndicatorMouseDown(MouseButtonOf(static_cast<QMouseEvent*>(event)->button()));
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SetBusyCursor(bool busy) {
  if (busy) {
    ++busy_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    --busy_;
    QApplication::restoreOverrideCursor();
  }
}

void MainWindow::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void MainWindow::ShowPeriodControls(const PeriodControls& controls) { period_->Show(controls); }

void MainWindow::ShowStatistics(const StatisticsTexts& texts) { statisticsPage_->Show(texts); }

void MainWindow::ShowForecast(const ForecastTexts& texts) { statisticsPage_->Show(texts); }

void MainWindow::ShowUsageWarning(WarningLevel level, const std::string& text) {
  QPalette p = usageWarning_->palette();
  const QColor background = level == WarningLevel::Reached ? QColor(255, 0, 0)
                            : level == WarningLevel::Near  ? QColor(255, 255, 0)
                                                           : QColor(192, 192, 192);
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, level == WarningLevel::Reached ? Qt::white : Qt::black);
  usageWarning_->setPalette(p);
  usageWarning_->setText(QString::fromStdString(text));
}

void MainWindow::Notify(const std::string& text) {
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
  if (!tray_) {
    // A tray icon without a picture is not shown at all.
    const QIcon icon = windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : windowIcon();
    tray_ = new QSystemTrayIcon(icon, this);
    tray_->setToolTip(QStringLiteral("Dialtally"));
    tray_->show();
  }
  tray_->showMessage(QStringLiteral("Dialtally"), QString::fromStdString(text), QSystemTrayIcon::Warning);
}

void MainWindow::ShowSums(const SumLabels& labels) { logPage_->Show(labels); }

void MainWindow::ShowLoggingCommand(bool on) {
  loggingButton_->setText(on ? QStringLiteral("Logging &Off") : QStringLiteral("Logging &On"));
  loggingChecked_ = on;
  loggingAction_->setChecked(on);
}

void MainWindow::EnableLoggingCommand(bool enabled, const std::string& reason) {
  const QString tip = QString::fromStdString(reason);
  loggingButton_->setEnabled(enabled);
  loggingButton_->setToolTip(tip);
  loggingAction_->setEnabled(enabled);
  loggingAction_->setToolTip(tip);
  loggingMenu_->setToolTipsVisible(!enabled);
}

void MainWindow::ShowGraphScroll(std::size_t first, std::size_t lastFirst) {
  const QSignalBlocker quiet(graphScrollBar_);
  graphScrollBar_->setRange(0, static_cast<int>(lastFirst));
  graphScrollBar_->setValue(static_cast<int>(first));
  graphScrollBar_->setVisible(lastFirst > 0);
}

void MainWindow::ShowPage(int page) {
  for (std::size_t n = 0; n < pages_.size(); ++n) {
    const bool front = static_cast<int>(n) == page;
    pages_[n]->setVisible(front);
    tabPictures_[n]->setVisible(front);
    if (front) tabPictures_[n]->raise();
  }
}

void MainWindow::PopUp(PopupMenu menu) { this->Menu(menu)->popup(QCursor::pos()); }

void MainWindow::Quit() { close(); }
