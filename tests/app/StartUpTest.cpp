/*
 * Checks the start of the program from the outside: grid, status bar, indicator, messages,
 * registry and statistics. Start() loads the model and activates it for the first time, and that
 * activation is the one that does the work. Update Log then runs on the same model, while a second
 * Start() stands for the program being opened again with the settings the first one left. What the
 * first start has done is remembered there, so it is not repeated.
 */
#include "ModelFixture.h"
#include "app/core/Messages.h"
#include "support/TempDir.h"

namespace {

using StartUp = ModelFixture;

// Without sessions the grid still has 18 rows, the header and 17 blank ones. Statistics of an
// empty log differ by kind: a count shows "0", a date shows nothing.
TEST_F(StartUp, EmptyFolderShowsEighteenBlankRowsAndReportsTheMissingAdapter) {
  MainWindowPresenter& m = Start();
  EXPECT_EQ(m.Log().logGrid.Rows(), 18u);
  EXPECT_EQ(m.Log().logGrid.Cell(0, 0), "Starting Time");
  for (std::size_t r = 1; r < 18; ++r)
    for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(m.Log().logGrid.Cell(r, c), "") << r << "," << c;
  EXPECT_EQ(StatusTexts(), (std::vector<std::string>{"", "Reading Log...", "Reading log..", "Analysing log..", ""}));
  // The table is empty, so the step after "Analysing log.." is missing.
  EXPECT_EQ(Progress(), (std::vector<int>{0, 1, 1, 2, 3, 5, 6, 7, 8, 10, 0, 0}));
  EXPECT_EQ(Messages(), std::vector<std::string>{kAdapterNotFoundMessage});
  EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(enable.BackColor(), Color::Rgb(255, 0, 0));
  EXPECT_NE(enable.FindText("Logging Off"), nullptr);
  EXPECT_EQ(view.loggingCommand, false);
  EXPECT_EQ(view.statistics.crcErrors, "0");
  EXPECT_EQ(view.statistics.periodStart, "");
  EXPECT_EQ(view.sums, SumLabels{});
  EXPECT_EQ(view.busyCalls, 0);
  EXPECT_TRUE(timer.running);
  EXPECT_EQ(timer.interval, 8000);
  EXPECT_EQ(settings.sections["State"]["bFirstStartDone"], "True");
}

// The one message box is that of the missing adapter from the start; a second activation adds
// neither a box nor a change of the status bar.
TEST_F(StartUp, LaterActivationsDoNothing) {
  MainWindowPresenter& m = Start();
  const auto shown = statBar.Shown();
  m.Activate();
  EXPECT_EQ(statBar.Shown(), shown);
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// 3725 seconds are 1:02:05 in the grid, and 62 whole minutes in the sums. The progress has a step
// 9 that the empty log lacks.
TEST_F(StartUp, SessionsFillTheGridWithTheFullProgress) {
  AddSession(1998, 3, 3, 10, 0, 0, 3725, 1234, 5678);
  AddSession(1998, 3, 4, 22, 15, 30, 60);
  MainWindowPresenter& m = Start();
  EXPECT_EQ(m.Log().logGrid.Rows(), 3u);
  EXPECT_EQ(GridRow(1), (std::vector<std::string>{"1998-03-03 10:00:00", "1:02:05", "1234", "5678", "", ""}));
  EXPECT_EQ(GridRow(2)[0], "1998-03-04 22:15:30");
  EXPECT_EQ(Progress(), (std::vector<int>{0, 1, 1, 2, 3, 5, 6, 7, 8, 9, 10, 0, 0}));
  EXPECT_EQ(StatusTexts().back(), "");
  EXPECT_EQ(view.statistics.sessions, "2");
  // The first activation sums the grid's selection, the first row.
  EXPECT_EQ(view.sums.duration, "62 min");
  EXPECT_EQ(view.sums.transmitted, "1.2 Kb");
  EXPECT_EQ(view.controls.fromBox, "1998-03-03");
}

// The 30 seconds are put in front of the connection: it begins at 09:59:30 and lasts 0:10:30. The
// event file keeps 10:00:00, so an update that reads it again starts from the unmoved time and
// does not add the seconds twice.
TEST_F(StartUp, AdditionalConnectSecondsMoveTheStartOnceOnly) {
  settings.sections["Costs"]["sVersion"] = "1.70";
  settings.sections["Costs"]["vAditionalConnectSeconds"] = "30";
  AddSession(1998, 3, 3, 10, 0, 0, 600);
  MainWindowPresenter& m = Start();
  EXPECT_EQ(GridRow(1)[0], "1998-03-03 09:59:30");
  EXPECT_EQ(GridRow(1)[1], "0:10:30");
  m.UpdateLog();
  EXPECT_EQ(GridRow(1)[0], "1998-03-03 09:59:30");
  EXPECT_EQ(GridRow(1)[1], "0:10:30");
  EXPECT_EQ(files.Events().front().time, *MakeDateTime(1998, 3, 3, 10, 0, 0));
}

TEST_F(StartUp, UpdateLogImportsTheDriversLogAndLeavesABlank) {
  MainWindowPresenter& m = Start();
  WriteFile(files.DriverLog(),
            "03-03-1998 10:00:00.00 - Microsoft Dial Up Agapter log opened.\r\n"
            "03-03-1998 10:10:00.00 - Microsoft Dial Up Adapter log closed.\r\n");
  // Drops the texts of the start, so that front() below is the first text of the update.
  statBar.Clear();
  m.UpdateLog();
  EXPECT_FALSE(FileExists(files.DriverLog()));
  EXPECT_EQ(m.Log().logGrid.Rows(), 2u);
  EXPECT_EQ(GridRow(1)[1], "0:10:00");
  EXPECT_EQ(StatusTexts().front(), "Updating Log...");
  // The update ends with a single blank, not an empty text, and leaves the timer running. When the
  // timer fires, the text is emptied and the timer stopped.
  EXPECT_EQ(StatusTexts().back(), " ");
  EXPECT_TRUE(timer.running);
  m.StatusTimerFired();
  EXPECT_EQ(StatusTexts().back(), "");
  EXPECT_FALSE(timer.running);
  EXPECT_EQ(view.busyCalls, 0);
}

// The first start changes the adapter's value from 0 to 1 and says so. The second uses the same
// settings, where the first start is marked as done, so it must leave the user's 0 as it is.
TEST_F(StartUp, FirstStartSwitchesLoggingOnOnce) {
  Adapter("0003", "0");
  Start();
  EXPECT_EQ(Messages(), std::vector<std::string>{kLoggingTurnedOnAtStart});
  EXPECT_NE(RegistryText().find("\"Logging\"=\"1\""), std::string::npos);
  EXPECT_EQ(enable.BackColor(), Color::Rgb(0, 255, 0));
  EXPECT_EQ(view.loggingCommand, true);

  // Switched off by hand, it stays off at the next start.
  Adapter("0003", "0");
  // The message of the first start is still recorded and would otherwise hide whether the second
  // start shows one.
  boxes.shown.clear();
  Start();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_NE(RegistryText().find("\"Logging\"=\"0\""), std::string::npos);
  EXPECT_EQ(view.loggingCommand, false);
}

TEST_F(StartUp, LoggingAlreadyOnIsShownWithoutAMessage) {
  Adapter("0000", "1");
  Start();
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(view.loggingCommand, true);
  EXPECT_NE(enable.FindText("Logging On"), nullptr);
}

TEST_F(StartUp, TheEmptyLogGridKeepsNothingOfTheLogBefore) {
  for (int d = 1; d <= 20; ++d) AddSession(1998, 3, d, 10, 0, 0, 60);
  MainWindowPresenter& m = Start();
  ASSERT_EQ(m.Log().logGrid.Rows(), 21u);
  // With the session log gone the update finds no sessions. The grid shrinks from 21 rows to the
  // 18 of an empty log, and the rows that remain must have lost their old texts.
  files.fs.Remove(files.SessionLog());
  m.UpdateLog();
  EXPECT_EQ(m.Log().logGrid.Rows(), 18u);
  for (std::size_t r = 1; r < 18; ++r) EXPECT_EQ(m.Log().logGrid.Cell(r, 0), "") << r;
  EXPECT_EQ(view.statistics.periodStart, "");
  EXPECT_EQ(view.statistics.sessions, "0");
  EXPECT_EQ(view.statistics.longestStart, "");
}

}  // namespace
