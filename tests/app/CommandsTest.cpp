/*
 * Runs the commands of the main window against the fake view, message boxes, timer and status bar
 * of ModelFixture. A test stores sessions or an adapter key, calls Start(), which already reads
 * them into the window, and then issues a command. What the start itself recorded is cleared or
 * counted beforehand where it would blur the result. Checks cover the messages shown, the files on
 * disk and the state of the view.
 */
#include "ModelFixture.h"
#include "app/core/Messages.h"
#include "ingest/ImportJournal.h"
#include "output/ClipboardText.h"
#include "support/TempDir.h"

namespace {

using Commands = ModelFixture;

TEST_F(Commands, ClearLogAnsweredCancelKeepsTheLog) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  // Drops whatever boxes the start has shown, so that index 0 below is the question of the
  // command.
  boxes.shown.clear();
  boxes.answers = {MessageAnswer::Cancel};
  m.ClearLog();
  ASSERT_EQ(Messages(), std::vector<std::string>{kClearLogQuestion});
  EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::OkCancel);
  EXPECT_TRUE(FileExists(files.SessionLog()));
  // Row 0 is the header, so two rows mean that the one session is still listed.
  EXPECT_EQ(m.Log().logGrid.Rows(), 2u);
}

TEST_F(Commands, ClearLogAnsweredOkEmptiesTheLogAndTheViews) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  boxes.shown.clear();
  // One answer for each box: the question, then the notice that the log was cleared.
  boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  m.ClearLog();
  EXPECT_EQ(Messages(), (std::vector<std::string>{kClearLogQuestion, kLogCleared}));
  EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Information);
  EXPECT_FALSE(FileExists(files.SessionLog()));
  // An empty log is shown as a grid of blank rows rather than as a bare header, hence the larger
  // row count and the empty first cell.
  EXPECT_EQ(m.Log().logGrid.Rows(), 18u);
  EXPECT_EQ(m.Log().logGrid.Cell(1, 0), "");
  EXPECT_EQ(view.statistics.sessions, "0");
  EXPECT_EQ(StatusTexts().back(), " ");  // the Update Log that follows
}

TEST_F(Commands, ClearLogWithoutALogShowsNothingAndDoesNotUpdate) {
  MainWindowPresenter& m = Start();
  boxes.shown.clear();
  boxes.answers = {MessageAnswer::Ok};
  // An update writes status texts, so an unchanged count shows that none took place. The question
  // is still asked when there is no log, but no notice follows the OK.
  const auto texts = StatusTexts().size();
  m.ClearLog();
  EXPECT_EQ(Messages(), std::vector<std::string>{kClearLogQuestion});
  EXPECT_EQ(StatusTexts().size(), texts);
}

TEST_F(Commands, ClearLogWaitsForNoImportButReleasesItsLockForTheUpdate) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  // Written after Start() so that the start cannot import it already. Clearing removes the session
  // of 1 March, and the one row left afterwards is the connection of 5 March from this file.
  WriteFile(files.DriverLog(),
            "03-05-1998 10:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n"
            "03-05-1998 10:10:00.00 - Microsoft Dial Up Adapter log closed.\r\n");
  boxes.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
  m.ClearLog();
  // The update after clearing takes the import lock itself and imports the new lines.
  EXPECT_EQ(m.Log().logGrid.Rows(), 2u);
  // The driver's log is gone once its lines have been imported, as the next check shows.
  EXPECT_EQ(m.Log().logGrid.Cell(1, 0), "1998-03-05 10:00:00");
  EXPECT_FALSE(FileExists(files.DriverLog()));
}

TEST_F(Commands, LoggingCommandFlipsTheSwitchBothWays) {
  Adapter("0003", "1");
  MainWindowPresenter& m = Start();
  ASSERT_EQ(view.loggingCommand, true);

  m.LoggingCommand();
  // The registry, the menu command, the colour of the indicator and the message have to change
  // together: red and a 0 for off, green and a 1 for on.
  EXPECT_NE(RegistryText().find("\"Logging\"=\"0\""), std::string::npos);
  EXPECT_EQ(view.loggingCommand, false);
  EXPECT_EQ(enable.BackColor(), Color::Rgb(255, 0, 0));
  EXPECT_EQ(Messages().back(), kLoggingTurnedOff);

  m.LoggingCommand();
  EXPECT_NE(RegistryText().find("\"Logging\"=\"1\""), std::string::npos);
  EXPECT_EQ(view.loggingCommand, true);
  EXPECT_EQ(enable.BackColor(), Color::Rgb(0, 255, 0));
  EXPECT_EQ(Messages().back(), kLoggingTurnedOn);
  for (const auto& shown : boxes.shown) EXPECT_EQ(shown.icon, MessageIcon::Information);
}

TEST_F(Commands, LoggingCommandWithoutTheAdapterChangesNothing) {
  Adapter("0010", "0");  // beyond the keys looked at
  MainWindowPresenter& m = Start();
  boxes.shown.clear();
  const std::string before = RegistryText();
  m.LoggingCommand();
  EXPECT_EQ(Messages(), std::vector<std::string>{kAdapterNotFoundMessage});
  EXPECT_EQ(RegistryText(), before);
  EXPECT_EQ(view.loggingCommand, false);
}

TEST_F(Commands, StatusTextDisappearsEightSecondsAfterTheLastMessage) {
  MainWindowPresenter& m = Start();
  m.ShowStatusText("first");
  m.ShowStatusText("second");  // restarts the eight seconds
  // The fake timer does not run by itself. The eight seconds are checked as its interval, and the
  // test then fires it by hand; firing also has to stop it, or it would go on clearing later
  // texts.
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.interval, 8000);
  EXPECT_EQ(StatusTexts().back(), "second");
  m.StatusTimerFired();
  EXPECT_EQ(StatusTexts().back(), "");
  EXPECT_FALSE(timer.running);
}

TEST_F(Commands, SettingsDialogsRefreshOnlyWhenTheySaved) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  statBar.Clear();
  // No settings means the dialog was left without saving, so the progress bar must not move.
  m.SettingsDialogClosed(SettingsDialog::ServiceCosts, std::nullopt);
  EXPECT_TRUE(Progress().empty());

  CostSettings accepted = m.Costs();
  accepted.servCostsOn = true;
  // Money holds ten-thousandths: 15000 appears in the cost cell as 1.50.
  accepted.servConnectCharge = Money{15000};
  m.SettingsDialogClosed(SettingsDialog::ServiceCosts, accepted);
  EXPECT_EQ(m.Costs(), accepted);
  EXPECT_EQ(Progress(), (std::vector<int>{1, 2, 3, 10, 0}));
  EXPECT_EQ(m.Log().logGrid.Cell(1, 5), "1.50");

  statBar.Clear();
  // The same settings as before still cause a refresh, because receiving settings at all counts as
  // saved; they are not compared with the current ones.
  m.SettingsDialogClosed(SettingsDialog::Options, m.Costs());
  EXPECT_EQ(StatusTexts().front(), "Updating Log...");
  EXPECT_EQ(view.busyCalls, 0);
}

TEST_F(Commands, ChoosingAPageBringsItToTheFront) {
  MainWindowPresenter& m = Start();
  // Ends on page 2, which is what the numbers out of range below must leave in front.
  for (const int page : {1, 2, 0, 2}) {
    m.ChoosePage(page);
    EXPECT_EQ(m.ActiveTab(), page);
    EXPECT_EQ(view.page, page);
  }
  for (const int page : {-1, 3}) {
    m.ChoosePage(page);
    EXPECT_EQ(m.ActiveTab(), 2) << page;
    EXPECT_EQ(view.page, 2) << page;
  }
}

TEST_F(Commands, CopyTakesTheTextOfThePageInFront) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  UserSelects(1, 1);
  EXPECT_EQ(m.CopyText(), GridSelectionText(m.Log().logGrid));
  // Without this check the comparison above could pass with two empty texts.
  EXPECT_FALSE(m.CopyText().empty());
  m.ChoosePage(1);
  EXPECT_EQ(m.CopyText(), StatisticsPageText(view.statistics));
  m.ChoosePage(2);
  EXPECT_EQ(m.CopyText(), GridSelectionText(m.Summary().summaryGrid));
}

TEST_F(Commands, EveryRefreshFillsTheMonthlySummary) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  // March and the empty month after it; no earlier months to scroll to.
  EXPECT_EQ(m.Summary().graph.Months().size(), 2u);
  // The session lasted 600 seconds, which makes 10 minutes.
  EXPECT_EQ(m.Summary().graph.Months()[0].usageMinutes, 10);
  EXPECT_EQ(view.graphScroll, (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST_F(Commands, RightButtonsPopUpTheirMenus) {
  MainWindowPresenter& m = Start();
  // Five clicks give three menus, since the two left clicks open none.
  m.LoggingIndicatorMouseDown(MouseButton::Left);
  m.LoggingIndicatorMouseDown(MouseButton::Right);
  m.Log().LogGridMouseDown(MouseButton::Right);
  m.Summary().SummaryGridMouseDown(MouseButton::Left);
  m.Summary().SummaryGridMouseDown(MouseButton::Right);
  EXPECT_EQ(view.popups, (std::vector<PopupMenu>{PopupMenu::Logging, PopupMenu::Edit, PopupMenu::Edit}));
}

}  // namespace
