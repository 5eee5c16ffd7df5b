/*
 * Joins the program's main window to its presenter, model_: menus, buttons, grids and fields pass
 * what the user does to model_, and model_ answers through the window's Show methods, which set
 * the widgets. The constructor builds menus, pages, command column and status bar before
 * model_.Load runs, since those Show methods use the widgets without testing for them. Logging
 * state, busy count and the activation flag are kept here, while figures, table and log range are
 * fetched from model_ when needed. The first paint after the first show starts model_.Activate,
 * and closing saves the window's placement.
 */
#include "app/ui/MainWindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QCursor>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/core/WindowPlacement.h"
#include "app/ui/AboutBox.h"
#include "app/ui/GridView.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/LogPage.h"
#include "app/ui/MouseButtonOf.h"
#include "app/ui/PageIcon.h"
#include "app/ui/PeriodFrame.h"
#include "app/ui/ProgramLook.h"
#include "app/ui/StatisticsPage.h"
#include "output/CopyCommand.h"
#include "output/ui/PrintCommand.h"
#include "settings/DesktopLookSetting.h"
#include "settings/ui/CommunicationCostsDialog.h"
#include "settings/ui/OptionsDialog.h"
#include "settings/ui/ServiceCostsDialog.h"
#include "views/UsageGraph.h"
#include "widgets/PaletteColors.h"
#include "widgets/QtSurface.h"
#include "widgets/Twips.h"

namespace {

// At its default size, the window holds 9435 x 6495 twips below the menu bar, the
// status bar's 315 included: the size the window had when it could not grow, and the
// least at which nothing is cut.
constexpr int kClientWidth = 9435;
// Includes the status bar, which lies outside the central widget; the constructor therefore gives
// that widget 6495 - 315 = 6180 twips as its least height.
constexpr int kClientHeight = 6495;
constexpr int kStatusBarHeight = 315;
constexpr int kCommandWidth = 1335;  // the column of commands at the right

}  // namespace

// C++ builds members in the order the class declares them, whatever the order of this list.
// statusTimer_ and sources_ are handed to model_, so their declarations belong ahead of its own.
// model_ also receives the window itself while it has no widgets yet; its view methods can be
// called once the controls and the status bar exist.
MainWindow::MainWindow(AppServices& services, MessageBoxes& messages, QWidget* parent)
    : QMainWindow(parent),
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
  client->setMinimumSize(Px(kClientWidth), Px(kClientHeight - kStatusBarHeight));
  client->setAutoFillBackground(true);
  setCentralWidget(client);
  // Before the controls: the usage warning's field shows its state in the tray too.
  tray_ = std::make_unique<UsageTray>(this, windowIcon());
  // Ahead of CreateControls, which hands editMenu_ to the log page's AttachExclusion.
  CreateMenus();
  CreateControls(client);
  // A translation's longer captions may widen the period frame: the window then grows
  // with it rather than laying it under the commands.
  client->setMinimumSize(client->minimumSize().expandedTo(client->layout()->minimumSize()));
  // Makes the progress bar and the status label that ShowProgress and ShowStatusText write to, so
  // it has to come before Load.
  CreateStatusBar();
  SetTabOrder();
  // The graph gets its surface and colours before Load, so that whatever is drawn from then on has
  // somewhere to go.
  model_.Summary().graph.Output(graphPicture_);
  model_.Summary().graph.SetColors(LookColorsOf(palette()));

  model_.Load(*this, *loggingIndicator_);
  logPage_->FitGridFont(services.formats);
  // Switches the tab without telling the model, because ShowPage blocks the signal that would call
  // ChoosePage.
  ShowPage(0);

  setWindowTitle(QStringLiteral("Dialtally"));
  QApplication::setApplicationDisplayName(QString());
  // Set before Place, which reads minimumSize() as the least size a restored window may have and
  // as the size of a window without a usable saved placement.
  setMinimumSize(minimumSizeHint());
  Place();
}

// Members are destroyed before the QWidget base deletes the child widgets. Left to that order, the
// grid views and the graph's surface would still exist after model_ and its grids had gone, so the
// central widget and everything in it is deleted while model_ is alive.
MainWindow::~MainWindow() {
  // The grids outlive their views only inside the model; the views go first.
  delete centralWidget();
}

GridView* MainWindow::LogGrid() const { return logPage_->LogGrid(); }

// Pages are numbered in the order CreateControls adds them: 0 the log, 1 the statistics, 2 the
// monthly summary. For another number QTabWidget gives null.
QWidget* MainWindow::Page(int n) const { return tabs_->widget(n); }

// Keeps editMenu_, loggingMenu_ and loggingAction_ for later: the first gets the exclusion item,
// the other two follow ShowLoggingCommand and EnableLoggingCommand. The remaining items need no
// pointer, as their lambdas call the same methods as the buttons in the command column.
void MainWindow::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setAccessibleName(tr("Menu bar"));
  const auto item = [](QMenu* menu, const char* name, const QString& text, bool enabled = true) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    return action;
  };
  QMenu* file = bar->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  connect(item(file, "mnuPrint", tr("&Print Log")), &QAction::triggered, this, [this] { Print(); });
  connect(item(file, "mnuExport", tr("E&xport...")), &QAction::triggered, this, [this] {
    // A result that tests false leaves the status text as it was; otherwise the text it holds is
    // shown there.
    if (const auto done =
            ExportCommand(this, chooseExportFile, {services_.fs, messages_, services_.settings, services_.formats},
                          model_.Table(), model_.Log().Range()))
      model_.ShowStatusText(*done);
  });
  file->addSeparator();
  connect(item(file, "mnuExit", tr("&Exit")), &QAction::triggered, this, [this] { model_.Exit(); });

  editMenu_ = bar->addMenu(tr("&Edit"));
  editMenu_->setObjectName(QStringLiteral("mnuEdit"));
  connect(item(editMenu_, "mnuCopy", tr("&Copy")), &QAction::triggered, this, [this] { Copy(); });

  loggingMenu_ = bar->addMenu(tr("&Logging"));
  loggingMenu_->setObjectName(QStringLiteral("mnuLogging"));
  loggingAction_ = item(loggingMenu_, "mnuLog", tr("&Logging On"));
  loggingAction_->setCheckable(true);
  loggingAction_->setChecked(true);
  // Qt flips a checkable action before triggered arrives, so the handler first puts the mark back
  // to loggingChecked_; ShowLoggingCommand moves it when the model reports the new state. Unlike
  // toggled, triggered is not emitted by setChecked, so neither of these calls runs the command a
  // second time.
  connect(loggingAction_, &QAction::triggered, this, [this] {
    // The check mark shows the switch, not the click.
    loggingAction_->setChecked(loggingChecked_);
    model_.LoggingCommand();
  });
  connect(item(loggingMenu_, "mnuUpdate", tr("&Update Log")), &QAction::triggered, this,
          [this] { model_.UpdateLog(); });
  connect(item(loggingMenu_, "mnuClearLog", tr("&Clear Log")), &QAction::triggered, this,
          [this] { model_.ClearLog(); });

  QMenu* pref = bar->addMenu(tr("&Settings"));
  pref->setObjectName(QStringLiteral("mnuPref"));
  connect(item(pref, "mnuSCosts", tr("&Service Costs")), &QAction::triggered, this,
          [this] { OpenSettingsDialog(SettingsDialog::ServiceCosts); });
  connect(item(pref, "mnuCCosts", tr("&Communication Costs")), &QAction::triggered, this,
          [this] { OpenSettingsDialog(SettingsDialog::CommunicationCosts); });
  connect(item(pref, "mnuOptions", tr("&Options")), &QAction::triggered, this,
          [this] { OpenSettingsDialog(SettingsDialog::Options); });

  QMenu* help = bar->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  connect(item(help, "mnuHelpTopis", tr("&Help Index")), &QAction::triggered, this,
          [] { ShowHelpContext(kHelpIndexContext); });
  help->addSeparator();
  connect(item(help, "mnuAbout", tr("&About")), &QAction::triggered, this, [this] {
    AboutBox about(this);
    about.exec();
  });
}

// The height is in twips and the width is that of the command column. The object name matters
// beyond styling: SetTabOrder finds four of these buttons by it.
QPushButton* MainWindow::Button(QWidget* parent, const char* name, const QString& caption, int height) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setFixedSize(Px(kCommandWidth), Px(height));
  return button;
}

// Leaves the pages, the tabs and the command column laid out in client. The presenter's log grid
// is taken by reference and captured in the callbacks, so the widgets made here must not outlive
// model_; the destructor sees to that.
void MainWindow::CreateControls(QWidget* client) {
  // A light line under the menu bar, the top of the raised client area.
  auto* lineTop = new QFrame(client);
  // One device pixel, not a twip measure, so the line stays a hairline at higher resolutions.
  lineTop->setFixedHeight(1);
  lineTop->setAutoFillBackground(true);
  lineTop->setBackgroundRole(QPalette::Light);

  period_ = new PeriodFrame(client);
  LogPagePresenter& logPresenter = model_.Log();
  // clicked and textEdited report what the user does and, unlike toggled and textChanged, stay
  // silent when code calls setChecked or setText. State that the model puts into these controls
  // therefore does not come back to it as input.
  connect(period_->wholeLogOption, &QRadioButton::clicked, this, [&logPresenter] { logPresenter.WholeLogClicked(); });
  connect(period_->periodOption, &QRadioButton::clicked, this, [&logPresenter] { logPresenter.PeriodClicked(); });
  connect(period_->endOfLogBox, &QCheckBox::clicked, this,
          [&logPresenter](bool checked) { logPresenter.EndOfLogClicked(checked); });
  connect(period_->fromBox, &QLineEdit::textEdited, this,
          [&logPresenter](const QString& text) { logPresenter.FromTextChanged(text.toStdString()); });
  connect(period_->toBox, &QLineEdit::textEdited, this,
          [&logPresenter](const QString& text) { logPresenter.ToTextChanged(text.toStdString()); });

  // Made without a parent; addTab below takes the pages into tabs_, which then owns them.
  logPage_ = new LogPage(logPresenter.logGrid, nullptr);
  statisticsPage_ = new StatisticsPage(nullptr);
  tabs_ = new QTabWidget(client);
  tabs_->setObjectName(QStringLiteral("tabPages"));
  struct PageTab {
    QWidget* page;
    QString caption, description;
  };
  // The order here is the page number used by ChoosePage, ShowPage and PageIcon. Building the
  // array also runs CreateSummaryPage, which sets summaryGrid_, graphPicture_ and graphScrollBar_;
  // the callbacks further down rely on summaryGrid_.
  const PageTab pages[] = {
      {logPage_, tr("Connection Log"), tr("The connections of the period shown and the sums of those selected.")},
      {statisticsPage_, tr("Statistics"),
       tr("Longest, shortest and average connection, errors, and the billing period.")},
      {CreateSummaryPage(), tr("Monthly Summary"),
       tr("Usage, costs and bytes of every month, as a table and a graph.")}};
  for (const auto& [page, caption, description] : pages) {
    // Read before addTab, the count is the index the page is about to get: the second page finds
    // one tab, so it becomes picContain1 with icon and tooltip 1.
    const int n = tabs_->count();
    page->setObjectName(QStringLiteral("picContain%1").arg(n));
    page->setAccessibleName(caption);
    page->setAccessibleDescription(description);
    tabs_->addTab(page, PageIcon(n), caption);
    tabs_->setTabToolTip(n, description);
  }
  tabs_->setAccessibleName(tr("Pages"));
  // Connected after the loop, because adding the first tab to an empty QTabWidget makes it current
  // and emits currentChanged, which would reach the model as a choice of page.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) { model_.ChoosePage(page); });

  GridView* logGrid = logPage_->LogGrid();
  logGrid->onKey = [&logPresenter] { logPresenter.LogGridKey(); };
  logGrid->onMouseDown = [&logPresenter](MouseButton button) { logPresenter.LogGridMouseDown(button); };
  logGrid->onUserSelection = [&logPresenter] { logPresenter.LogGridUserSelection(); };
  summaryGrid_->onMouseDown = [this](MouseButton button) { model_.Summary().SummaryGridMouseDown(button); };
  logGrid->onCopy = [this] { Copy(); };
  logPage_->AttachExclusion(editMenu_, model_);
  summaryGrid_->onCopy = [this] { Copy(); };

  // The period and the pages at the left grow with the window; the commands keep
  // their places at the right, Exit at the bottom.
  auto* left = new QVBoxLayout;
  left->setSpacing(Px(90));
  left->addWidget(period_);
  left->addWidget(tabs_, 1);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(Px(60), Px(15), Px(60), Px(105));
  body->setSpacing(Px(105));
  body->addLayout(left, 1);
  body->addLayout(CreateCommandColumn(client));
  // Constructed on client, this becomes client->layout(), whose minimum size the constructor reads
  // next to make room for longer captions.
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(lineTop);
  layout->addLayout(body, 1);
}

// Builds page 2 and returns it without a parent; the tab widget takes it over. The graph and its
// scroll bar work in a ring: the bar reports the first month to the model, and the model sets the
// bar through ShowGraphScroll.
QWidget* MainWindow::CreateSummaryPage() {
  auto* summary = new QWidget;
  summaryGrid_ = new GridView(model_.Summary().summaryGrid, summary);
  summaryGrid_->setObjectName(QStringLiteral("grdSum"));
  summaryGrid_->setMinimumHeight(Px(1950));
  summaryGrid_->setAccessibleName(tr("Monthly summary"));
  summaryGrid_->setAccessibleDescription(
      tr("One row a month: usage, telephone costs, service costs, their sum, and bytes transmitted and received. "
         "The arrow keys move between the cells."));
  graphPicture_ =
      new QtSurface(summary, Px(7515), Px(2535), 7515, 2535, LookColorsOf(QGuiApplication::palette()).field);
  graphPicture_->setObjectName(QStringLiteral("picGraph"));
  graphPicture_->Grow([this] { model_.Summary().graph.ReDraw(); });
  graphPicture_->setAccessibleName(tr("Usage graph"));
  // The description is made anew after a drawing, so it names the months now in the picture.
  graphPicture_->onDrawn = [this] { DescribeGraph(); };
  // In the gap between the grid and the graph, so that nothing moves when it comes.
  graphScrollBar_ = new QScrollBar(Qt::Horizontal, summary);
  graphScrollBar_->setObjectName(QStringLiteral("scrGraph"));
  graphScrollBar_->setFixedHeight(Px(150));
  // A layout gives a hidden widget's space to its neighbours unless the size policy retains it.
  // Retained, the 150 twips stay reserved while ShowGraphScroll hides the bar.
  QSizePolicy kept = graphScrollBar_->sizePolicy();
  kept.setRetainSizeWhenHidden(true);
  graphScrollBar_->setSizePolicy(kept);
  // One less than the months shown, so that a page step keeps one of them in view: from first
  // month f the step leads to f + kMostShown - 1, the last month of the view before.
  graphScrollBar_->setPageStep(static_cast<int>(UsageGraph::kMostShown) - 1);
  graphScrollBar_->hide();
  graphScrollBar_->setFocusPolicy(Qt::StrongFocus);  // a scroll bar takes no focus of its own
  graphScrollBar_->setAccessibleName(tr("Months shown in the graph"));
  graphScrollBar_->setAccessibleDescription(tr("Scrolls the usage graph to earlier or later months."));
  // The cast to an unsigned type is sound because the range starts at 0, here by Qt's default and
  // later in ShowGraphScroll.
  connect(graphScrollBar_, &QScrollBar::valueChanged, this,
          [this](int first) { model_.Summary().ScrollGraph(static_cast<std::size_t>(first)); });
  // Of what a larger window gives, the graph takes the most.
  auto* layout = new QVBoxLayout(summary);
  layout->setContentsMargins(Px(120), Px(120), Px(120), Px(120));
  layout->setSpacing(0);
  layout->addWidget(summaryGrid_, 2);
  layout->addWidget(graphScrollBar_);
  layout->addWidget(graphPicture_, 3);
  return summary;
}

// Creates the indicator, the warning field and the buttons as children of client, and returns a
// layout without a parent for the caller to insert. The indicator comes before the button, which
// is why DescribeLoggingIndicator tests for both.
QLayout* MainWindow::CreateCommandColumn(QWidget* client) {
  loggingIndicator_ = new QtSurface(client, Px(kCommandWidth), Px(480), kCommandWidth, 480, Color::Rgb(255, 0, 0));
  loggingIndicator_->setObjectName(QStringLiteral("picEnable"));
  // The indicator is a drawing surface, not a button; its mouse presses are caught in eventFilter
  // and passed to the model.
  loggingIndicator_->installEventFilter(this);
  loggingIndicator_->setAccessibleName(tr("Logging indicator"));
  loggingIndicator_->onDrawn = [this] { DescribeLoggingIndicator(); };
  // Between the logging indicator and its button: coloured once a budget or allowance is 80 % used.
  usageWarning_ = new QLabel(client);
  usageWarning_->setObjectName(QStringLiteral("lblUsageWarning"));
  usageWarning_->setFixedSize(Px(kCommandWidth), Px(360));
  usageWarning_->setAlignment(Qt::AlignCenter);
  usageWarning_->setAutoFillBackground(true);
  usageWarning_->setAccessibleDescription(
      tr("Warns once a budget or an allowance of the billing period is 80 % used."));
  // Gives the field its plain palette and its accessible name from the start, before the model
  // reports a level.
  ShowUsageWarning(WarningLevel::None, "");

  // Every Alt key has one owner, so one press runs its command: Alt+L and Alt+E
  // open the Logging and Edit menus, Alt+C clears the log and Alt+X exits.
  // The commands have a context of their own: their access keys must differ from the
  // menu bar's, where the menus' items of the same name need not.
  loggingButton_ = Button(client, "cmdLogging", QCoreApplication::translate("CommandColumn", "Logging &Off"), 435);
  connect(loggingButton_, &QPushButton::clicked, this, [this] { model_.LoggingCommand(); });
  QPushButton* update = Button(client, "cmdUpdate", QCoreApplication::translate("CommandColumn", "&Update Log"), 435);
  update->setAccessibleDescription(tr("Reads the new connections into the log now."));
  connect(update, &QPushButton::clicked, this, [this] { model_.UpdateLog(); });
  QPushButton* clear = Button(client, "cmdClear", QCoreApplication::translate("CommandColumn", "&Clear Log"), 435);
  clear->setAccessibleDescription(tr("Deletes every connection from the log, after asking."));
  connect(clear, &QPushButton::clicked, this, [this] { model_.ClearLog(); });
  QPushButton* print = Button(client, "cmdPrint", QCoreApplication::translate("CommandColumn", "&Print Log"), 435);
  print->setAccessibleDescription(tr("Prints the connections shown."));
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  QPushButton* exit = Button(client, "cmdExit", QCoreApplication::translate("CommandColumn", "E&xit"), 495);
  exit->setAccessibleDescription(tr("Closes Dialtally."));
  connect(exit, &QPushButton::clicked, this, [this] { model_.Exit(); });

  // The gaps of the fixed window, in twips from the top of the period frame.
  auto* column = new QVBoxLayout;
  column->setSpacing(0);
  const auto add = [column](QWidget* widget, int gapTwips) {
    column->addSpacing(Px(gapTwips));
    column->addWidget(widget);
  };
  // A gap is the space above its widget. In twips, the indicator runs from 90 to 570, the warning
  // from 630 to 990 and the logging button from 1050 to 1485; after a gap of 465, Update Log
  // starts at 1950.
  add(loggingIndicator_, 90);
  add(usageWarning_, 60);
  add(loggingButton_, 60);
  add(update, 465);
  add(clear, 105);
  add(print, 105);
  // Takes up the spare height, which pushes Exit to the bottom of the column.
  column->addStretch(1);
  column->addWidget(exit);
  return column;
}

void MainWindow::CreateStatusBar() {
  // A progress bar a quarter wide and the message beside it.
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("picStatBar"));
  bar->setFixedHeight(Px(kStatusBarHeight));
  statusProgress_ = new QProgressBar(bar);
  statusProgress_->setObjectName(QStringLiteral("barProgress"));
  statusProgress_->setTextVisible(false);
  statusProgress_->setAccessibleName(tr("Progress"));
  statusProgress_->setAccessibleDescription(tr("How far the work under way has come."));
  statusText_ = new QLabel(bar);
  statusText_->setObjectName(QStringLiteral("lblStatus"));
  statusText_->setAlignment(Qt::AlignCenter);
  statusText_->setFrameShape(QFrame::Panel);
  statusText_->setFrameShadow(QFrame::Sunken);
  statusText_->setAccessibleName(tr("Status"));
  // Stretch factors 1 and 3 make four parts, one for the progress bar and three for the message.
  bar->addWidget(statusProgress_, 1);
  bar->addWidget(statusText_, 3);
  bar->setAccessibleName(tr("Status bar"));
  // QStatusBar makes the size grip itself and has none while the grip is disabled, so it is looked
  // up and tested.
  if (auto* grip = bar->findChild<QSizeGrip*>()) {
    grip->setAccessibleName(tr("Size grip"));
    grip->setAccessibleDescription(tr("Drag it to make the window larger or smaller."));
  }
}

// Runs after the widgets exist, as the list is read from members and by object name. A button
// renamed in CreateCommandColumn but not here would come back from findChild as null and drop out
// of the chain. Widgets on a page that is not in front are hidden, and Qt passes over them when
// Tab is pressed.
void MainWindow::SetTabOrder() {
  GridView* logGrid = logPage_->LogGrid();
  QWidget* const order[] = {period_->wholeLogOption,
                            period_->periodOption,
                            period_->fromBox,
                            period_->toBox,
                            period_->endOfLogBox,
                            tabs_,
                            logGrid,
                            statisticsPage_->ScrollArea(),
                            summaryGrid_,
                            graphScrollBar_,
                            loggingButton_,
                            findChild<QPushButton*>(QStringLiteral("cmdUpdate")),
                            findChild<QPushButton*>(QStringLiteral("cmdClear")),
                            findChild<QPushButton*>(QStringLiteral("cmdPrint")),
                            findChild<QPushButton*>(QStringLiteral("cmdExit"))};
  // Links neighbours in pairs, so the 15 entries take 14 calls; starting at 1 keeps order[n - 1]
  // inside the array.
  for (std::size_t n = 1; n < std::size(order); ++n) setTabOrder(order[n - 1], order[n]);
}

// The tooltip wins when the button is disabled, even if it is empty, and also when an enabled
// button has one. Otherwise loggingChecked_ decides: enabled, no tooltip and logging on gives
// "Switches the logging of connections off." Callers must update the button and loggingChecked_
// first.
void MainWindow::DescribeLoggingButton() {
  // Greyed out, it says why, as its tooltip does.
  loggingButton_->setAccessibleDescription(!loggingButton_->isEnabled() || !loggingButton_->toolTip().isEmpty()
                                               ? loggingButton_->toolTip()
                                           : loggingChecked_ ? tr("Switches the logging of connections off.")
                                                             : tr("Switches the logging of connections on."));
}

// Chooses among three cases by the button's state: enabled with a tooltip, enabled without one,
// and disabled. The first and the last read out the texts drawn on the indicator followed by the
// tooltip, so this runs after a drawing as well as after a change to the button.
void MainWindow::DescribeLoggingIndicator() {
  if (!loggingIndicator_ || !loggingButton_) return;
  QString description;
  if (loggingButton_->isEnabled() && !loggingButton_->toolTip().isEmpty())  // the recorder's links
    description = tr("The recorder of NetworkManager's connections: %1. %2")
                      .arg(loggingIndicator_->DrawnTexts().join(QLatin1Char(' ')), loggingButton_->toolTip());
  else if (loggingButton_->isEnabled())
    description = loggingChecked_ ? tr("Logging is on: new connections are recorded.")
                                  : tr("Logging is off: new connections are not recorded.");
  else  // a source that always logs shows how readable its log is
    description = tr("The log of the connection source: %1. %2")
                      .arg(loggingIndicator_->DrawnTexts().join(QLatin1Char(' ')), loggingButton_->toolTip());
  // With an empty tooltip the pattern "%1. %2" ends in a blank, which trimmed() removes.
  loggingIndicator_->setAccessibleDescription(description.trimmed());
}

// Puts the bars into words for screen readers, covering the months from FirstShown() on that the
// graph has room for.
void MainWindow::DescribeGraph() {
  if (!graphPicture_) return;
  const UsageGraph& graph = model_.Summary().graph;
  // The end is the smaller of the view's end and size() - 1, which leaves out the trailing entry:
  // 5 entries with the first at 0 describe at most months 0 to 3. An empty list is handled apart,
  // because size() - 1 is unsigned and would wrap to a huge number.
  const std::vector<GraphMonth>& months = graph.Months();
  // The trailing entry is the empty one for the month to come.
  const std::size_t end = months.empty() ? 0 : std::min(graph.FirstShown() + UsageGraph::kMostShown, months.size() - 1);
  const QLocale locale = QLocale::system();
  QStringList entries;
  for (std::size_t i = graph.FirstShown(); i < end; ++i) {
    const GraphMonth& m = months[i];
    // A month without a full label is named by its number, brought into 1 to 12: 0 gives (0 - 1 +
    // 12) % 12 + 1 = 12, 13 gives 24 % 12 + 1 = 1, and 5 stays 5.
    const QString name = m.label.full.empty()
                             ? QString::fromStdString(services_.formats.MonthName((m.month - 1 + 12) % 12 + 1, false))
                             : QString::fromStdString(m.label.full);
    // The four values go into one arg() call, which fills the markers together; a percent sign in
    // a month's label is then not taken for a marker.
    entries << tr("%1: %2 minutes, %3 transmitted, %4 received.")
                   .arg(name.trimmed(), locale.toString(static_cast<qlonglong>(m.usageMinutes)),
                        locale.formattedDataSize(m.transmitted), locale.formattedDataSize(m.received));
  }
  graphPicture_->setAccessibleDescription(
      entries.isEmpty() ? tr("Bars of usage and bytes per month; no month to show yet.")
                        : tr("Bars of usage and bytes per month. %1").arg(entries.join(QLatin1Char(' '))));
}

// Runs one settings dialog to its end, then applies a changed look and tells the model. The model
// is told after a cancelled dialog too; accepted is then expected to be read as an optional, not
// as costs.
void MainWindow::OpenSettingsDialog(SettingsDialog which) {
  const CostSettings& costs = model_.Costs();
  // Read before the dialog opens, to be compared with the stored setting once it has closed.
  const bool followedDesktop = LoadFollowDesktopLook(services_.settings);
  std::unique_ptr<CostSettingsDialog> dialog;
  // A new SettingsDialog value needs a case here, because dialog is dereferenced right after the
  // switch.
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
  // Held by value, so the result survives the dialog's destruction on the next line.
  const std::optional<CostSettings> accepted = dialog->Accepted();
  dialog.reset();  // unloaded before the window repaints and refreshes
  // A changed look's colours come at once; its style and font, which the texts were
  // fitted to, at the next start.
  if (const bool follow = LoadFollowDesktopLook(services_.settings); follow != followedDesktop)
    SetProgramColours(*qApp, follow);
  model_.SettingsDialogClosed(which, accepted);
}

void MainWindow::ShowLookColours() {
  // The window's own palette: a change reaches it before its children, which take
  // theirs from it. What the drawings drew stays until they draw again.
  model_.Summary().graph.SetColors(LookColorsOf(palette()));
  // Follows SetColors, so that the new drawing uses the colours just set; its end also renews the
  // graph's description through onDrawn.
  model_.Summary().graph.ReDraw();
  for (int n = 0; n < tabs_->count(); ++n) tabs_->setTabIcon(n, PageIcon(n, palette()));
}

void MainWindow::Print() {
  PrintCommand(this, model_.Table(), model_.Log().Range(), model_.statusBar, services_.formats,
               [this](const std::string& text) { model_.ShowStatusText(text); });
}

// Serves the Edit menu and both grids; what is copied is the model's decision, through CopyText.
void MainWindow::Copy() { CopyToClipboard(model_.CopyText(), clipboard_); }

// Restores the saved placement if there is one and PlacementOnScreens finds a place for it on the
// present screens. Otherwise the window opens at its least size in the middle of the screen.
void MainWindow::Place() {
  const QSize least = minimumSize();
  std::vector<ScreenRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) {
    // The available area leaves out what the desktop reserves, such as a task bar.
    const QRect area = s->availableGeometry();
    screens.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  const auto saved = LoadWindowPlacement(services_.settings, services_.formats);
  const auto placed = saved ? PlacementOnScreens(*saved, screens, least.width(), least.height()) : std::nullopt;
  if (!placed) {
    // The size comes first, as CentreOnScreen works from the frame's present size.
    resize(least);
    CentreOnScreen();
    return;
  }
  // The normal rectangle is set even for a window that will be maximized, so that it has this size
  // to return to. The maximized flag is then added to the present state, leaving its other flags
  // alone.
  setGeometry(placed->normal.left, placed->normal.top, placed->normal.width, placed->normal.height);
  if (placed->maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

// Adds the screen's own origin, which is not 0 on a second monitor: on a screen 1920 wide starting
// at x = 1920, a frame 640 wide goes to 1920 + (1920 - 640) / 2 = 2560.
void MainWindow::CentreOnScreen() {
  if (const QScreen* s = screen()) {
    const QRect area = s->geometry();
    const QRect frame = frameGeometry();
    move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
  }
}

// Acts on the first show alone: activationQueued_ stays set, so hiding the window and showing it
// again does not start another activation.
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
  // normalGeometry() is the rectangle without maximizing, so a maximized window saves the size it
  // would return to, with isMaximized() beside it. Where Qt has no valid one, the present geometry
  // is used.
  const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
  SaveWindowPlacement(services_.settings, {{normal.x(), normal.y(), normal.width(), normal.height()}, isMaximized()});
  QuitHelp();
  QMainWindow::closeEvent(event);
}

// Watches two widgets: the central widget until its first paint, and the logging indicator for
// mouse presses. Everything else goes to the base class.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == centralWidget()) {
    // Removed at the first paint, so that later paints do not activate the model again.
    centralWidget()->removeEventFilter(this);
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [this] { model_.Activate(); });
    // False lets the paint go on to the widget; the zero timer fires once control is back in the
    // event loop.
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress && watched == loggingIndicator_) {
    model_.LoggingIndicatorMouseDown(MouseButtonOf(static_cast<QMouseEvent*>(event)->button()));
    // True ends the press here, so the surface does not receive it as well.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
  // The base class handles the change first. The test on graphPicture_ below covers a palette
  // change that comes before the graph has been made, when there is nothing to recolour.
  QMainWindow::changeEvent(event);
  // The program's colours changed, or the desktop's while they are followed.
  if (event->type() == QEvent::PaletteChange && graphPicture_) ShowLookColours();
}

// Qt keeps override cursors on a stack, so calls may nest and busy_ counts those made here. After
// true, true, false the count is 1 and the wait cursor stays; the next false restores the old one.
// A further false does nothing, so it cannot take away a cursor that other code has set.
void MainWindow::SetBusyCursor(bool busy) {
  if (busy) {
    ++busy_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_ > 0) {
    --busy_;
    QApplication::restoreOverrideCursor();
  }
}

// User input, timers and paints are handled inside this call, so a command may run or the window
// may close before it returns. Code that calls it during long work must expect changed state
// afterwards.
void MainWindow::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void MainWindow::ShowPeriodControls(const PeriodControls& controls) { period_->Show(controls); }

void MainWindow::ShowStatistics(const StatisticsTexts& texts) { statisticsPage_->Show(texts); }

// The forecast has two places, the statistics page and the tray, and both are kept in step here.
void MainWindow::ShowForecast(const ForecastTexts& texts) {
  statisticsPage_->Show(texts);
  tray_->ShowForecast(texts);
}

void MainWindow::ShowUsageWarning(WarningLevel level, const std::string& text) {
  // Without a warning the field is the window's own ground and text.
  QPalette p;
  // The palette is new at each call, so without a warning nothing is set and the colours come from
  // the window again; an earlier red or yellow does not linger. Reached gives white on red, other
  // levels above None give black on yellow.
  if (level != WarningLevel::None) {
    p.setColor(QPalette::Window, level == WarningLevel::Reached ? QColor(255, 0, 0) : QColor(255, 255, 0));
    p.setColor(QPalette::WindowText, level == WarningLevel::Reached ? Qt::white : Qt::black);
  }
  usageWarning_->setPalette(p);
  usageWarning_->setText(QString::fromStdString(text));
  usageWarning_->setAccessibleName(text.empty() ? tr("Usage warning: none")
                                                : tr("Usage warning: %1").arg(QString::fromStdString(text)));
  // The tray gets the same level and text, so it must exist by the first call, which comes from
  // CreateCommandColumn.
  tray_->ShowWarning(level, QString::fromStdString(text));
}

void MainWindow::Notify(const std::string& text) { tray_->Notify(QString::fromStdString(text)); }

void MainWindow::ShowSums(const SumLabels& labels) { logPage_->Show(labels); }

// loggingChecked_ changes before the two Describe calls, which read it. The menu's handler also
// restores the check mark from it, so it must be kept equal to the state shown here.
void MainWindow::ShowLoggingCommand(bool on) {
  loggingButton_->setText(on ? QCoreApplication::translate("CommandColumn", "Logging &Off")
                             : QCoreApplication::translate("CommandColumn", "Logging &On"));
  loggingChecked_ = on;
  DescribeLoggingButton();
  loggingAction_->setChecked(on);
  DescribeLoggingIndicator();
}

// The button's enabled state and tooltip are set first because both Describe methods choose their
// wording by them. An empty reason clears the button's tooltip.
void MainWindow::EnableLoggingCommand(bool enabled, const std::string& reason) {
  const QString tip = QString::fromStdString(reason);
  loggingButton_->setEnabled(enabled);
  loggingButton_->setToolTip(tip);
  loggingAction_->setEnabled(enabled);
  loggingAction_->setToolTip(tip);
  // QMenu shows no tooltips unless told to, and the switch applies to the whole menu; it is on
  // just while the command is greyed out and its reason may be wanted.
  loggingMenu_->setToolTipsVisible(!enabled);
  DescribeLoggingButton();
  DescribeLoggingIndicator();
}

// lastFirst is the highest value the bar can take as first month. At 0 there is nothing to scroll
// and the bar is hidden; at 6 it runs from 0 to 6. The blocker keeps these changes from returning
// to the model as ScrollGraph.
void MainWindow::ShowGraphScroll(std::size_t first, std::size_t lastFirst) {
  const QSignalBlocker quiet(graphScrollBar_);
  // The range goes first, since setValue clamps to it: with an old range of 0 to 3, a value of 5
  // would end up as 3.
  graphScrollBar_->setRange(0, static_cast<int>(lastFirst));
  graphScrollBar_->setValue(static_cast<int>(first));
  graphScrollBar_->setVisible(lastFirst > 0);
}

// For changes that come from the program. The blocker silences the currentChanged of tabs_, and
// with it ChoosePage, while its inner tab bar still switches the page.
void MainWindow::ShowPage(int page) {
  const QSignalBlocker quiet(tabs_);
  tabs_->setCurrentIndex(page);
}

void MainWindow::ShowProgress(std::int32_t min, std::int32_t max, std::int32_t value) {
  // An empty range would make the bar run as busy; it shows empty instead.
  if (max > min) {
    // The range is set before the value, because QProgressBar ignores a value outside its present
    // range.
    statusProgress_->setRange(min, max);
    statusProgress_->setValue(value);
  } else {
    statusProgress_->setRange(0, 1);
    statusProgress_->setValue(0);
  }
  // Seen at once, also in the middle of long work.
  if (statusProgress_->isVisible()) statusProgress_->repaint();
}

// The label shows the text as given, while the accessible name uses it trimmed, so that blanks
// alone read as plain "Status". repaint() draws at once, without waiting for the event loop, which
// long work may be holding up.
void MainWindow::ShowStatusText(const std::string& text) {
  statusText_->setText(QString::fromStdString(text));
  const QString shown = statusText_->text().trimmed();
  statusText_->setAccessibleName(shown.isEmpty() ? tr("Status") : tr("Status: %1").arg(shown));
  if (statusText_->isVisible()) statusText_->repaint();
}

// popup() returns at once, unlike exec(), so the chosen item's action runs later from the event
// loop.
void MainWindow::PopUp(PopupMenu menu) { this->Menu(menu)->popup(QCursor::pos()); }

// Goes through close(), so that closeEvent saves the placement and ends the help as it does when
// the user closes the window.
void MainWindow::Quit() { close(); }
