// The main window as a screen reader and a keyboard-only user meet it.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "WindowFixture.h"
#include "app/core/ExcludeConnection.h"
#include "app/core/Messages.h"
#include "app/ui/StatisticsPage.h"
#include "tests/support/QtTestRegistry.h"

namespace {

// What a user works or reads: each of these must be heard by a name.
bool NeedsName(QAccessible::Role role) {
  // A role not listed here passes Walk unheard: a nameless node of that role is not recorded. A
  // new kind of control in the window needs its role added before its name is checked.
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ScrollBar:
    case QAccessible::Grip:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::MenuBar:
    case QAccessible::MenuItem:
    case QAccessible::Table:
    case QAccessible::ColumnHeader:
    case QAccessible::Graphic:
    case QAccessible::ProgressBar:
    case QAccessible::StaticText:
    case QAccessible::StatusBar:
    case QAccessible::Grouping: return true;
    default: return false;
  }
}

// Where the name alone cannot say what is in it.
bool NeedsDescription(QAccessible::Role role) { return role == QAccessible::Table || role == QAccessible::Graphic; }

// Text for a failure message, with the role as its number. A node need not stand for a QObject, as
// a table's header cells show, so the object name may be empty. The last two values go in with one
// arg call, so a percent sign in an object name is not taken for a place marker.
QString Describe(QAccessibleInterface* node) {
  const QObject* object = node->object();
  return QStringLiteral("role %1 %2 \"%3\"")
      .arg(int(node->role()))
      .arg(object ? object->objectName() : QString(), node->text(QAccessible::Name));
}

// Gathers what is wrong and also what was reached. The two lists of faults are empty after a walk
// that went nowhere, so a test has to look into namedObjects as well before it trusts them.
struct Walk {
  QStringList unnamed, undescribed, namedObjects;

  // Every shown node under node, as a screen reader steps through them. The cells
  // of a table are left to its table interface: an empty cell is rightly silent.
  void Visit(QAccessibleInterface* node, bool shownOnly = true) {
    // A hidden node ends the walk for its whole subtree, so the pages behind the one in front are
    // not visited. With shownOnly false the state is ignored, which a closed menu needs.
    if (!node || (shownOnly && node->state().invisible)) return;
    const QAccessible::Role role = node->role();
    // A name of nothing but spaces counts as no name.
    if (NeedsName(role) && node->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Describe(node);
    if (NeedsDescription(role) && node->text(QAccessible::Description).trimmed().isEmpty())
      undescribed << Describe(node);
    // Noted after the test for visibility, so a control that exists but is hidden does not count
    // as reached.
    if (node->object() && !node->object()->objectName().isEmpty()) namedObjects << node->object()->objectName();
    // NeedsName leaves cells out too, so an empty one adds nothing to unnamed. Column headers have
    // a role of their own and are still checked.
    if (role == QAccessible::Cell) return;
    for (int i = 0; i < node->childCount(); ++i) Visit(node->child(i), shownOnly);
  }
};

// The object name a keyboard user is at; the tab bar stands for its tab widget.
QString FocusName() {
  // There is no focus widget while no window of the program is active, so the tests that use this
  // wait for the window first.
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return QStringLiteral("(none)");
  // The tab bar is an inner child that QTabWidget makes for itself. Its parent carries the name
  // given in the window, "tabPages".
  if (qobject_cast<QTabBar*>(focus) && focus->parentWidget()) return focus->parentWidget()->objectName();
  return focus->objectName();
}

// Qt makes header cells afresh for each caller and keeps them nowhere; only the
// accessibility cache may delete them, so they go through it.
void Release(const QList<QAccessibleInterface*>& cells) {
  // Registering hands the cell to the cache and yields the id that the deletion asks for. The
  // pointers in the list are dead afterwards, so call this after the last read from them.
  for (QAccessibleInterface* cell : cells)
    QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
}

}  // namespace

// Each test builds its own WindowFixture, so no log or window passes from one to the next. A slot
// ending in _data supplies rows to the slot of the same name, which runs once for each row.
// QVERIFY and QCOMPARE leave the slot at the first failure, so later lines may rely on what was
// checked above them, such as a pointer that is not null.
class AccessibilityTest : public QObject {
  Q_OBJECT

  // Two connections, in January and February 1998, and logging on.
  static bool StartWithTwoConnections(WindowFixture& f) {
    // The log is filled before Start. The lengths, in seconds, come back in the tests below: 600
    // is "January: 10 minutes" in the graph, and 1200 is "0:20:00" in the log grid and "20 min" in
    // the monthly one.
    f.WriteAdapter("1");
    f.AddSession(*MakeDateTime(1998, 1, 10, 12, 0, 0), 600, 100, 1000);
    f.AddSession(*MakeDateTime(1998, 2, 10, 12, 0, 0), 1200, 200, 2000);
    // QVERIFY returns from a void function and cannot be used here, so the result goes to the
    // caller to check.
    return f.Start();
  }

 private slots:
  void everyControlOfEveryPageHasAName_data() {
    // The page is the index of its tab. Each page has its own row because the walk enters only
    // what is shown.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("pageObjects");
    QTest::newRow("Connection Log") << 0 << QStringList{"grdTime", "lblSumDur1", "lblSumServCosts"};
    QTest::newRow("Statistics") << 1 << QStringList{"scrStatistics", "lblNumSes", "lblErrCRC", "lblBudgetLeftPerDay"};
    QTest::newRow("Monthly Summary") << 2 << QStringList{"grdSum", "picGraph"};
  }
  void everyControlOfEveryPageHasAName() {
    QFETCH(int, page);
    QFETCH(QStringList, pageObjects);
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.ClickTab(page);
    // Without this, a click that turned no page would have the walk examine the wrong one.
    QCOMPARE(f.window().Pages()->currentIndex(), page);

    Walk walk;
    walk.Visit(QAccessible::queryAccessibleInterface(&f.window()));
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QLatin1String("; "))));
    QVERIFY2(walk.undescribed.isEmpty(), qPrintable(walk.undescribed.join(QLatin1String("; "))));
    // The walk went everywhere: the frame, the page in front, the commands, the status bar.
    const QStringList everywhere =
        QStringList{"optWhole",        "txtFrom",    "txtTo",   "chkEnd",      "tabPages", "picEnable",
                    "lblUsageWarning", "cmdLogging", "cmdExit", "barProgress", "lblStatus"} +
        pageObjects;
    // This gives the two checks above their worth: a walk that stopped early would have found no
    // fault either.
    for (const QString& name : everywhere) QVERIFY2(walk.namedObjects.contains(name), qPrintable(name));

    // The menus, which a screen reader meets when they open.
    for (QMenu* menu : f.window().findChildren<QMenu*>()) {
      // The menus are closed here, hence the walk that ignores visibility. The search for QMenu
      // children is recursive, so submenus are met in this loop as well.
      QAccessibleInterface* node = QAccessible::queryAccessibleInterface(menu);
      // An empty menu would pass the check for names without one having been looked at.
      QVERIFY(node->childCount() > 0);
      Walk items;
      items.Visit(node, false);
      QVERIFY2(items.unnamed.isEmpty(), qPrintable(menu->objectName() + ": " + items.unnamed.join(", ")));
    }
  }

  // A value box is heard as what it is and what it shows, as the caption beside it tells the eye.
  void valueBoxesSayWhatTheyShow_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("connections") << 1 << "lblNumSes"
                                 << "Number of connections";
    QTest::newRow("longest") << 1 << "lblLongDur"
                             << "Longest connection, minutes";
    QTest::newRow("shortest start") << 1 << "lblShortUp"
                                    << "Shortest connection, start";
    QTest::newRow("CRC errors") << 1 << "lblErrCRC"
                                << "CRC Errors";
    QTest::newRow("days left") << 1 << "lblDaysLeft"
                               << "Days left";
    QTest::newRow("transmitted sum") << 0 << "lblSumTrns"
                                     << "Selection sum of the bytes transmitted";
  }
  void valueBoxesSayWhatTheyShow() {
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, meaning);
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.ClickTab(page);
    auto* label = f.child<QLabel>(qPrintable(box));
    QVERIFY(label);
    // An empty box is named by another rule, with "none" after the colon, so the comparison below
    // holds only for a box with text.
    QVERIFY(!label->text().trimmed().isEmpty());
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(node->role(), QAccessible::StaticText);
    // For example, a box showing 2 with the meaning "Number of connections" has to be heard as
    // "Number of connections: 2".
    QCOMPARE(node->text(QAccessible::Name), meaning + QLatin1String(": ") + label->text().trimmed());
  }

  void anEmptyValueBoxSaysSo() {
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    auto* label = f.child<QLabel>("lblSumComCosts");  // no communication costs are set
    // Makes sure the box really is empty, since the wording expected below belongs to that case.
    QCOMPARE(label->text().trimmed(), QString());
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
             QStringLiteral("Selection sum of the telephone costs: none"));
  }

  void gridsGiveTheirTableToScreenReaders_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("firstRowHeader");
    // The day comes first: this is the connection of 10 January at noon, the earlier of the two.
    QTest::newRow("log") << 0 << "grdTime"
                         << "10/01/1998 12:00:00";
    QTest::newRow("summary") << 2 << "grdSum"
                             << "January";
  }
  void gridsGiveTheirTableToScreenReaders() {
    QFETCH(int, page);
    QFETCH(QString, grid);
    QFETCH(QString, firstRowHeader);
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.ClickTab(page);
    auto* view = f.child<GridView>(qPrintable(grid));
    QAbstractItemModel* model = view->model();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(node->role(), QAccessible::Table);
    QVERIFY(!node->text(QAccessible::Name).isEmpty());
    QVERIFY(node->text(QAccessible::Description).contains(QLatin1String("row")));
    QAccessibleTableInterface* table = node->tableInterface();
    QVERIFY(table);
    // The table interface has to agree with the model in size before cells are compared by row and
    // column.
    QCOMPARE(table->rowCount(), model->rowCount());
    QCOMPARE(table->columnCount(), model->columnCount());
    // The loop below reads rows 0 and 1, one for each connection or its month.
    QVERIFY(model->rowCount() >= 2);

    for (int row = 0; row < 2; ++row) {
      for (int col = 0; col < model->columnCount(); ++col) {
        QAccessibleInterface* cell = table->cellAt(row, col);
        QVERIFY(cell);
        // What is heard of a cell is the text the model displays in it.
        QCOMPARE(cell->text(QAccessible::Name), model->index(row, col).data().toString());
        // The header is reached in two ways, from the cell and through the table's column
        // description, and both must give the model's header text.
        const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->text(QAccessible::Name), model->headerData(col, Qt::Horizontal).toString());
        QCOMPARE(table->columnDescription(col), model->headerData(col, Qt::Horizontal).toString());
        // The headers were made for this call alone and were read for the last time above.
        Release(headers);
      }
      // A row is named by its first cell: its starting time, its month.
      const QList<QAccessibleInterface*> rowHeaders = table->cellAt(row, 1)->tableCellInterface()->rowHeaderCells();
      // The cell asked is in column 1, and the header it gives is the cell in column 0 of the same
      // row.
      QCOMPARE(rowHeaders.size(), 1);
      QCOMPARE(rowHeaders[0]->text(QAccessible::Name), model->index(row, 0).data().toString());
      QCOMPARE(table->rowDescription(row), model->index(row, 0).data().toString());
      Release(rowHeaders);
    }
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), firstRowHeader);
    // Row 1 belongs to the February connection of 1200 seconds, which the log shows as a duration
    // and the summary as minutes.
    QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Name), grid == QLatin1String("grdTime") ? "0:20:00" : "20 min");
  }

  // Struck through for the eye, told in words to the ear; reached by keys alone.
  void anExcludedRowIsHeardAsExcluded() {
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.window().activateWindow();
    // Qt gives a widget the keyboard focus only when its window is active, so the keys wait for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    GridView* grid = f.window().LogGrid();
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, Qt::Key_Down);
    // The menu acts on the current row, so the row is settled before the menu is opened.
    QCOMPARE(grid->currentIndex().row(), 1);
    QTest::keyClick(grid, Qt::Key_Menu);
    // The menu is looked up as the open popup, so it must still be open when the key click
    // returns.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* exclude = menu->findChild<QAction*>(QStringLiteral("mnuExclude"));
    QVERIFY(exclude);
    while (menu->activeAction() != exclude) QTest::keyClick(menu, Qt::Key_Down);
    // Return triggers the active action, which the steps down have just made the exclude entry.
    QTest::keyClick(menu, Qt::Key_Return);
    // The mark is in the model's own table, at the same index as the grid's row.
    QVERIFY(f.model().Table()[1].excluded);

    // The exclusion is told in each column of row 1, wherever the reader steps in, while row 0
    // stays without a description.
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(grid)->tableInterface();
    for (int col = 0; col < grid->model()->columnCount(); ++col) {
      QCOMPARE(table->cellAt(1, col)->text(QAccessible::Description), QString::fromLatin1(kExcludedRowTip));
      QCOMPARE(table->cellAt(0, col)->text(QAccessible::Description), QString());
    }
  }

  void theUsageGraphTellsItsMonthsInWords() {
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.ClickTab(2);
    QtSurface* graph = f.window().GraphPicture();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(graph);
    QCOMPARE(node->role(), QAccessible::Graphic);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Usage graph"));
    const QString description = node->text(QAccessible::Description);
    QVERIFY2(description.contains(QLatin1String("January: 10 minutes")), qPrintable(description));
    QVERIFY2(description.contains(QLatin1String("February: 20 minutes")), qPrintable(description));
    // Both months are known to be present here, so comparing their positions tells their order.
    QVERIFY2(description.indexOf(QLatin1String("January")) < description.indexOf(QLatin1String("February")),
             qPrintable(description));
    QVERIFY2(!description.contains(QLatin1String("March")), qPrintable(description));  // the empty month to come
  }

  // With no session in the log the graph still needs a description, since Walk counts a silent
  // graphic as a fault.
  void theUsageGraphOfAnEmptyLogSaysSo() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    const QString description =
        QAccessible::queryAccessibleInterface(f.window().GraphPicture())->text(QAccessible::Description);
    QVERIFY2(description.contains(QLatin1String("no month")), qPrintable(description));
  }

  // Tab from the first control visits every control in order and comes round
  // again; Shift+Tab goes the same way back.
  void tabWalksTheWindowInOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("months");
    QTest::addColumn<QStringList>("pageControls");
    QTest::newRow("Connection Log") << 0 << 2 << QStringList{"grdTime"};
    QTest::newRow("Statistics") << 1 << 2 << QStringList{"scrStatistics"};
    QTest::newRow("Monthly Summary") << 2 << 2 << QStringList{"grdSum"};
    // More months than the graph shows bring its scroll bar.
    QTest::newRow("Monthly Summary, 15 months") << 2 << 15 << QStringList{"grdSum", "scrGraph"};
  }
  void tabWalksTheWindowInOrder() {
    QFETCH(int, page);
    QFETCH(int, months);
    QFETCH(QStringList, pageControls);
    WindowFixture f;
    f.WriteAdapter("1");
    // Month 12 wraps to January 1999, as 12 / 12 adds one year and 12 % 12 + 1 is 1; the fifteenth
    // session, m = 14, falls in March 1999. The lengths grow by ten minutes a month.
    for (int m = 0; m < months; ++m)
      f.AddSession(*MakeDateTime(1998 + m / 12, m % 12 + 1, 10, 12, 0, 0), 600 * (m + 1), 100, 1000);
    QVERIFY(f.Start());
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    f.ClickTab(page);
    f.window().PeriodControlsFrame()->wholeLogOption->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), QStringLiteral("optWhole"));

    // The options are one group: Tab stops at the chosen one, the arrow keys choose.
    const QStringList expected = QStringList{"optWhole", "txtFrom", "txtTo", "chkEnd", "tabPages"} + pageControls +
                                 QStringList{"cmdLogging", "cmdUpdate", "cmdClear", "cmdPrint", "cmdExit"};
    // The list starts with the control that has the focus before any key, so it ends one longer
    // than the number of presses.
    QStringList visited{FocusName()};
    // One press for each expected stop leads back to the start. On the Connection Log page 11
    // stops take 11 presses and give 12 names, the first and last both "optWhole". A control too
    // many or too few shifts the list and fails the comparison.
    for (qsizetype n = 1; n <= expected.size(); ++n) {
      // The key goes to whichever widget has the focus now, which changes with each press.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << FocusName();
    }
    QCOMPARE(visited, expected + QStringList{"optWhole"});

    QStringList back{FocusName()};
    for (qsizetype n = 1; n <= expected.size(); ++n) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
      back << FocusName();
    }
    // Going back begins at "optWhole", then meets "cmdExit" and the rest in reverse, and ends at
    // "optWhole" again.
    QStringList reversed(expected.rbegin(), expected.rend());
    QCOMPARE(back, QStringList{"optWhole"} + reversed);
    QCOMPARE(f.window().Pages()->currentIndex(), page);  // walking through changes no page
  }

  // The keys on the way: an arrow on the options chooses, on the tabs turns the page.
  void theKeysOnTheWayDoTheirWork() {
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    PeriodFrame* period = f.window().PeriodControlsFrame();
    period->wholeLogOption->setFocus(Qt::OtherFocusReason);
    // In a group of radio buttons an arrow key moves the focus and checks the button it lands on,
    // so both are tested.
    QTest::keyClick(period->wholeLogOption, Qt::Key_Right);
    QCOMPARE(FocusName(), QStringLiteral("optPartial"));
    QVERIFY(period->periodOption->isChecked());

    f.window().Pages()->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.window().Pages()->tabBar(), Qt::Key_Right);
    QCOMPARE(f.window().Pages()->currentIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QStringLiteral("scrStatistics"));
    QScrollBar* scroll = f.window().Statistics()->ScrollArea()->verticalScrollBar();
    // With nothing to scroll, value and maximum would both be 0 and the last check would pass
    // without a key having worked.
    QVERIFY(scroll->maximum() > 0);  // the billing period lies below, at the default size
    // The count need not be exact: a scroll bar stops at its maximum, and further presses change
    // nothing.
    for (int n = 0; n < 5; ++n) QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(scroll->value(), scroll->maximum());
  }

  void theLoggingIndicatorTellsWhetherLoggingIsOn() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    QtSurface* indicator = f.window().LoggingIndicator();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(indicator);
    QCOMPARE(node->role(), QAccessible::Graphic);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Logging indicator"));
    QVERIFY2(node->text(QAccessible::Description).startsWith(QLatin1String("Logging is on")),
             qPrintable(node->text(QAccessible::Description)));

    // What a screen reader hears of it while the box says that logging is off.
    QString whileBoxShown;
    // Runs while the box is up, so it catches whether the indicator had already changed by then; a
    // look after the click could not tell.
    f.boxes.onShow = [&](const std::string&) { whileBoxShown = node->text(QAccessible::Description); };
    // The answer is laid ready before the click, because the box comes up within it.
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(f.button("cmdLogging"), Qt::LeftButton);

    QCOMPARE(f.boxes.shown.back().text, std::string(kLoggingTurnedOff));
    QVERIFY2(whileBoxShown.startsWith(QLatin1String("Logging is off")), qPrintable(whileBoxShown));
    QVERIFY2(node->text(QAccessible::Description).startsWith(QLatin1String("Logging is off")),
             qPrintable(node->text(QAccessible::Description)));
    // The button describes what its next click does, so with logging off it speaks of switching
    // on.
    QCOMPARE(f.button("cmdLogging")->accessibleDescription(),
             QStringLiteral("Switches the logging of connections on."));

    // The second click brings a box of its own and goes the way back, from off to on.
    f.boxes.answers = {MessageAnswer::Ok};
    QTest::mouseClick(f.button("cmdLogging"), Qt::LeftButton);
    QCOMPARE(f.boxes.shown.back().text, std::string(kLoggingTurnedOn));
    QVERIFY(node->text(QAccessible::Description).startsWith(QLatin1String("Logging is on")));
  }

  // A status text is heard with what it is.
  void theStatusTextIsNamed() {
    WindowFixture f;
    QVERIFY(StartWithTwoConnections(f));
    f.window().ShowStatusText("Reading Log...");
    QCOMPARE(QAccessible::queryAccessibleInterface(f.window().StatusText())->text(QAccessible::Name),
             QStringLiteral("Status: Reading Log..."));
    // A single space counts as no status, so the name loses its colon and text and is "Status"
    // alone.
    f.window().ShowStatusText(" ");
    QCOMPARE(QAccessible::queryAccessibleInterface(f.window().StatusText())->text(QAccessible::Name),
             QStringLiteral("Status"));
  }
};

// A Q_OBJECT class declared in a .cpp file needs its .moc file included after it; the meta-object
// there is how Qt Test finds the private slots.
REGISTER_QT_TEST(AccessibilityTest)
#include "AccessibilityTest.moc"
