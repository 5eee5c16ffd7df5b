/*
 * Drives the real main window with simulated mouse clicks and key strokes and checks both what it
 * displays and what the model behind it holds. Each test builds its own WindowFixture, prepares
 * the adapter entry, the driver's log or both where it needs them, and then calls Start, which
 * brings up the window. The order matters: what is written before Start is picked up by it, while
 * a log written later needs the update command. Message boxes are recorded in the fixture's boxes,
 * so a test can read their texts after a click.
 */
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "WindowFixture.h"
#include "app/core/Messages.h"
#include "tests/support/QtTestRegistry.h"

// Replaces the text of a date box as the user would: select all, type.
void Type(QLineEdit* box, const std::string& text) {
  // With the old text selected, the first key replaces it; otherwise the new characters would be
  // inserted into what is already there.
  box->selectAll();
  // The characters arrive as separate key events, so the window also reacts to the unfinished
  // dates in between.
  QTest::keyClicks(box, QString::fromStdString(text));
}

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOnAnEmptyFolder() {
    WindowFixture f;
    QVERIFY(f.Start());
    // An empty log shows 17 blank rows, so a row count of 17 does not mean 17 connections.
    QCOMPARE(f.gridRows(), 17);
    QCOMPARE(f.window().LogGrid()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Starting Time"));
    QCOMPARE(f.cell(0, 0), QString());
    QCOMPARE(f.model().statusBar.Text(), std::string());
    // No adapter was written, so starting reports it once; the tests that call WriteAdapter first
    // expect no such message.
    QCOMPARE(f.boxes.shown.size(), std::size_t{1});
    QCOMPARE(f.boxes.shown[0].text, std::string(kAdapterNotFoundMessage));
    QCOMPARE(f.button("cmdLogging")->text(), QStringLiteral("Logging &On"));
    QVERIFY(!f.window().LoggingAction()->isChecked());
    // Pixel (2, 2) lies near the corner, on the indicator's background colour: red for off, green
    // for on.
    QCOMPARE(f.window().LoggingIndicator()->Image().pixelColor(2, 2), QColor(255, 0, 0));
    QCOMPARE(f.window().size(), f.window().minimumSize());
    // Below the menu bar, the size the window had when it could not grow.
    QCOMPARE(f.window().centralWidget()->width(), 629);
    // The two heights are added because the status bar's share depends on the style and font,
    // while their sum has to stay 433.
    QCOMPARE(f.window().centralWidget()->height() + f.window().statusBar()->height(), 433);
  }

  void updateLogImportsTheDriversLog() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    QVERIFY(f.boxes.shown.empty());
    // The caption names what a click would do, so it reads Off while logging is on.
    QCOMPARE(f.button("cmdLogging")->text(), QStringLiteral("Logging &Off"));
    // Written after Start, so the 50 rows can come only from the click on the update button.
    QVERIFY(f.SimulateDriverLog(50));
    QTest::mouseClick(f.button("cmdUpdate"), Qt::LeftButton);
    QCOMPARE(f.gridRows(), 50);
    QVERIFY(f.cell(0, 0).contains(QStringLiteral("/1998 ")));
    // After an update the text is a single space, unlike the empty text at startup, and the status
    // timer is left running.
    QCOMPARE(f.model().statusBar.Text(), std::string(" "));
    QCOMPARE(f.window().StatusText()->text(), QStringLiteral(" "));
    QCOMPARE(f.window().StatusProgress()->value(), f.window().StatusProgress()->minimum());  // done: empty
    QVERIFY(f.window().StatusTimer().Active());
    QCOMPARE(f.window().StatusTimer().Interval(), 8000);
    QCOMPARE(f.label("lblNumSes"), QStringLiteral("50"));
  }

  void clearLog_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
  }
  void clearLog() {
    QFETCH(bool, ok);
    WindowFixture f;
    f.WriteAdapter("1");
    // Here the log exists before Start, which imports it without a click on the update button.
    QVERIFY(f.SimulateDriverLog(20));
    QVERIFY(f.Start());
    QCOMPARE(f.gridRows(), 20);
    // The first answer goes to the question and the second to the message that follows a clear.
    // After Cancel no second box opens, so the second answer stays unused.
    f.boxes.answers = {ok ? MessageAnswer::Ok : MessageAnswer::Cancel, MessageAnswer::Ok};
    QTest::mouseClick(f.button("cmdClear"), Qt::LeftButton);
    QCOMPARE(f.boxes.shown.front().text, std::string(kClearLogQuestion));
    QCOMPARE(f.boxes.shown.size(), std::size_t{ok ? 2u : 1u});
    // A cleared log returns to the 17 blank rows; the label below gives the real count, 0.
    QCOMPARE(f.gridRows(), ok ? 17 : 20);
    QCOMPARE(f.cell(0, 0).isEmpty(), ok);
    QCOMPARE(f.label("lblNumSes"), ok ? QStringLiteral("0") : QStringLiteral("20"));
  }

  void periodViewAndItsFallbacks() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(90));
    QVERIFY(f.Start());
    PeriodFrame* p = f.window().PeriodControlsFrame();
    // A month without a day is not a full date, so the period option stays disabled until both
    // boxes hold complete dates.
    Type(p->fromBox, "02/1998");
    QVERIFY(!p->periodOption->isEnabled());
    Type(p->fromBox, f.ShortDate(1998, 2, 1));
    Type(p->toBox, f.ShortDate(1998, 2, 28));
    QVERIFY(p->periodOption->isEnabled());
    QTest::mouseClick(p->periodOption, Qt::LeftButton);
    QVERIFY(p->periodOption->isChecked());
    QVERIFY(p->fromBox->isReadOnly());
    // Kept for the end of this test, where a period open to the end of the log must hold more rows
    // than February alone.
    const int february = f.gridRows();
    QVERIFY(february > 0 && february < 90);
    for (int r = 0; r < february; ++r) QVERIFY(f.cell(r, 0).contains(QStringLiteral("/02/1998")));

    // "End of log" cannot change while the period is shown.
    QTest::mouseClick(p->endOfLogBox, Qt::LeftButton);
    QVERIFY(!p->endOfLogBox->isChecked());

    // Going back to the whole log also unlocks the date boxes, which the typing below needs: a
    // read-only box ignores keys.
    QTest::mouseClick(p->wholeLogOption, Qt::LeftButton);
    QCOMPARE(f.gridRows(), 90);
    QVERIFY(!p->fromBox->isReadOnly());

    // A "to" day before the "from" day falls back to the whole log at once.
    Type(p->toBox, f.ShortDate(1998, 1, 15));
    // The from box still holds 1 February, so the period would end on 15 January, before it
    // starts.
    QTest::mouseClick(p->periodOption, Qt::LeftButton);
    QVERIFY(p->wholeLogOption->isChecked());
    QCOMPARE(f.gridRows(), 90);

    // "End of log" ignores the to box and dims it.
    QTest::mouseClick(p->endOfLogBox, Qt::LeftButton);
    // Text in the background colour of the box cannot be seen, though the box keeps its content.
    QCOMPARE(p->toBox->palette().color(QPalette::Text), p->toBox->palette().color(QPalette::Base));
    QTest::mouseClick(p->periodOption, Qt::LeftButton);
    QVERIFY(p->periodOption->isChecked());
    // The to box still says 15 January, yet the rows now run from 1 February past the end of that
    // month.
    QVERIFY(f.gridRows() > february);
    QVERIFY(f.cell(0, 0).contains(QStringLiteral("/02/1998")));
  }

  void selectionSums() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(30));
    QVERIFY(f.Start());
    f.ClickRow(1);
    // Shift extends the selection from row 1 to row 3, three rows in total.
    f.ClickRow(3, Qt::ShiftModifier);
    const auto& table = f.model().Table();
    std::int64_t seconds = 0;
    // The table counts from 0 like the view's rows, so entries 1 to 3 are the selected
    // connections.
    for (int i = 1; i <= 3; ++i) seconds += table[static_cast<std::size_t>(i)].lengthSeconds;
    // Whole minutes, rounded down: 119 seconds would show as 1 min.
    QCOMPARE(f.label("lblSumDur1"), QStringLiteral("%1 min").arg(seconds / 60));
    // The model's grid numbers rows one higher than the view, so view rows 1 to 3 are its rows 2
    // to 4.
    QCOMPARE(f.model().Log().logGrid.SelStartRow(), std::size_t{2});
    QCOMPARE(f.model().Log().logGrid.SelEndRow(), std::size_t{4});
    QCOMPARE(f.model().Log().logGrid.SelEndCol(), std::size_t{5});
    // Whole rows are selected although single cells were clicked: 3 rows of 6 columns make 18
    // cells.
    QCOMPARE(f.window().LogGrid()->selectionModel()->selectedIndexes().size(), 18);
    PeriodFrame* p = f.window().PeriodControlsFrame();
    // The part before the first space is the date without the time. The first selected row fills
    // the from box and the last one the to box.
    QCOMPARE(p->fromBox->text(), f.cell(1, 0).section(QLatin1Char(' '), 0, 0));
    QCOMPARE(p->toBox->text(), f.cell(3, 0).section(QLatin1Char(' '), 0, 0));
    QVERIFY(p->periodOption->isEnabled());
  }

  void rightClicksPopUpTheirMenus() {
    WindowFixture f;
    QVERIFY(f.Start());
    QTest::mouseClick(f.window().LoggingIndicator(), Qt::RightButton);
    // Waits with the event loop running, since the menu need not be visible yet when the click
    // returns.
    QTRY_VERIFY(f.window().Menu(PopupMenu::Logging)->isVisible());
    f.window().Menu(PopupMenu::Logging)->close();
    f.ClickRow(0, Qt::NoModifier, Qt::RightButton);
    QTRY_VERIFY(f.window().Menu(PopupMenu::Edit)->isVisible());
    f.window().Menu(PopupMenu::Edit)->close();
  }

  void pagesAreChosenByTheirTabsWithTheMouseAndTheKeys() {
    WindowFixture f;
    QVERIFY(f.Start());
    QTabWidget* tabs = f.window().Pages();
    const QStringList captions = {"Connection Log", "Statistics", "Monthly Summary"};
    QCOMPARE(tabs->count(), 3);
    for (int n = 0; n < 3; ++n) {
      QCOMPARE(tabs->tabText(n), captions[n]);
      QVERIFY(!tabs->tabIcon(n).isNull());
    }
    // A failed QCOMPARE returns from this lambda alone: the failure is recorded, but the calling
    // test goes on.
    const auto front = [&](int page) {
      QCOMPARE(f.model().ActiveTab(), page);
      QCOMPARE(tabs->currentIndex(), page);
      for (int n = 0; n < 3; ++n) QCOMPARE(f.window().Page(n)->isVisible(), n == page);
    };
    front(0);
    // Page 0 is already in front, so this order makes each click change the page.
    for (int page : {2, 1, 0}) {
      f.ClickTab(page);
      front(page);
    }
    QTabBar* bar = tabs->tabBar();
    // The arrow keys step from the current tab, which the loop above left at 0.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    front(1);
    QTest::keyClick(bar, Qt::Key_Right);
    front(2);
    QTest::keyClick(bar, Qt::Key_Left);
    front(1);
    // The model's choice shows on the tabs too.
    f.model().ChoosePage(2);
    front(2);
  }

  void exitSavesThePeriodAndTheCloseBoxDoesNot() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.SimulateDriverLog(60));
    QVERIFY(f.Start());
    PeriodFrame* p = f.window().PeriodControlsFrame();
    const QString from = QString::fromStdString(f.ShortDate(1998, 3, 1));
    Type(p->fromBox, from.toStdString());
    Type(p->toBox, f.ShortDate(1998, 3, 31));
    QTest::mouseClick(p->periodOption, Qt::LeftButton);
    const int march = f.gridRows();
    QTest::mouseClick(f.button("cmdExit"), Qt::LeftButton);
    QVERIFY(!f.window().isVisible());
    {
      // The block ends this settings object before the window starts again on the same file.
      QSettings ini(QString::fromStdString(f.SettingsFile()), QSettings::IniFormat);
      QCOMPARE(ini.value(QStringLiteral("Sel/fSelEnabled")).toString(), QStringLiteral("True"));
      QCOMPARE(ini.value(QStringLiteral("Sel/vSelStartDate")).toString(), from);
    }

    // The second start uses the same fixture, and so the settings file that the exit button has
    // just written.
    QVERIFY(f.Start());
    // Fetched again, because the earlier pointer came from the window before the restart.
    p = f.window().PeriodControlsFrame();
    QVERIFY(p->periodOption->isChecked());
    QCOMPARE(p->fromBox->text(), from);
    QCOMPARE(f.gridRows(), march);

    // A new period closed by the close box is not kept.
    QTest::mouseClick(p->wholeLogOption, Qt::LeftButton);
    // From 1 January the period would be longer; finding 1 March again after the restart shows
    // that the file was left as it was.
    Type(p->fromBox, f.ShortDate(1998, 1, 1));
    QTest::mouseClick(p->periodOption, Qt::LeftButton);
    f.CloseByCloseBox();
    QVERIFY(f.Start());
    QCOMPARE(f.window().PeriodControlsFrame()->fromBox->text(), from);
    QCOMPARE(f.gridRows(), march);
  }

  void loggingCommandFlipsTheSwitch() {
    WindowFixture f;
    f.WriteAdapter("1");
    QVERIFY(f.Start());
    QVERIFY(f.window().LoggingAction()->isChecked());
    QTest::mouseClick(f.button("cmdLogging"), Qt::LeftButton);
    QVERIFY(QString::fromStdString(f.Registry()).contains(QStringLiteral("\"Logging\"=\"0\"")));
    QCOMPARE(f.boxes.shown.back().text, std::string(kLoggingTurnedOff));
    QCOMPARE(f.button("cmdLogging")->text(), QStringLiteral("Logging &On"));
    QVERIFY(!f.window().LoggingAction()->isChecked());
    QCOMPARE(f.window().LoggingIndicator()->Image().pixelColor(2, 2), QColor(255, 0, 0));

    // The menu action takes the same switch back, so both ways into the command are covered.
    f.window().LoggingAction()->trigger();
    QVERIFY(QString::fromStdString(f.Registry()).contains(QStringLiteral("\"Logging\"=\"1\"")));
    QCOMPARE(f.boxes.shown.back().text, std::string(kLoggingTurnedOn));
    QVERIFY(f.window().LoggingAction()->isChecked());
    QCOMPARE(f.window().LoggingIndicator()->Image().pixelColor(2, 2), QColor(0, 255, 0));
  }

  void menusHoldEveryItemInOrder() {
    WindowFixture f;
    QVERIFY(f.Start());
    QStringList seen;
    // Flattens the menu bar into one list, each menu's caption followed by its items, so that a
    // moved, missing or additional entry breaks the comparison. The ampersands that mark the
    // shortcut letters are compared too.
    for (QAction* menu : f.window().menuBar()->actions()) {
      seen << menu->text();
      for (QAction* item : menu->menu()->actions()) seen << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    QCOMPARE(seen, QStringList({"&File",
                                "&Print Log",
                                "E&xport...",
                                "-",
                                "&Exit",
                                "&Edit",
                                "&Copy",
                                "Exclude Connection",
                                "&Logging",
                                "&Logging On",
                                "&Update Log",
                                "&Clear Log",
                                "&Settings",
                                "&Service Costs",
                                "&Communication Costs",
                                "&Options",
                                "&Help",
                                "&Help Index",
                                "-",
                                "&About"}));
    QVERIFY(f.window().LoggingAction()->isCheckable());
  }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
REGISTER_QT_TEST(MainWindowTest)
#include "MainWindowTest.moc"
