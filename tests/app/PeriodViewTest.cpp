/*
 * Checks how the window narrows the log to a period and goes back to the whole log. Five sessions
 * in March 1998 are written before each test; the test then types dates, clicks the options and
 * compares the grid's first column, the control states and the statistics. A shown period locks
 * the controls until the whole log is chosen again, so tests that show one period after another
 * must mind that order. The last tests carry the period through the settings into another start.
 */
#include "ModelFixture.h"
#include "app/core/SelectionSettings.h"

namespace {

struct PeriodView : ModelFixture {
  // The two sessions of 3 March lie near the edges of the day, one five seconds after midnight and
  // one in its last minute, so a period that cuts off either edge loses a row. The days without
  // sessions between 5 and 20 March give room for an empty period.
  void SetUp() override {
    AddSession(1998, 3, 1, 12, 0, 0, 600);
    AddSession(1998, 3, 3, 0, 0, 5, 120);
    AddSession(1998, 3, 3, 23, 59, 0, 60);
    AddSession(1998, 3, 5, 8, 0, 0, 300);
    AddSession(1998, 3, 20, 18, 30, 0, 900);
  }
  // Types the two dates and clicks "View log from:".
  void ShowPeriod(const std::string& from, const std::string& to) {
    model->Log().FromTextChanged(from);
    model->Log().ToTextChanged(to);
    model->Log().PeriodClicked();
  }
  std::vector<std::string> StartColumn() const {
    std::vector<std::string> starts;
    for (std::size_t r = 1; r < model->Log().logGrid.Rows(); ++r) starts.push_back(model->Log().logGrid.Cell(r, 0));
    return starts;
  }
};

// From and to are the same date, so the to date must count through its end: the session at
// 23:59:00 belongs to the period. Going back to the whole log must undo the option, the lock and
// the range flag together.
TEST_F(PeriodView, OneDayHoldsEverySessionStartingThatDay) {
  Start();
  ShowPeriod("1998-03-03", "1998-03-03");
  EXPECT_EQ(StartColumn(), (std::vector<std::string>{"1998-03-03 00:00:05", "1998-03-03 23:59:00"}));
  EXPECT_TRUE(view.controls.periodOption);
  EXPECT_TRUE(view.controls.locked);
  EXPECT_TRUE(model->Log().Range().periodShown);
  EXPECT_EQ(view.statistics.sessions, "2");
  EXPECT_EQ(view.statistics.periodStart, "1998-03-03");
  // The view counts up for each busy pointer set and down for each reset, so 0 means that they
  // came in pairs.
  EXPECT_EQ(view.busyCalls, 0);

  model->Log().WholeLogClicked();
  EXPECT_EQ(StartColumn().size(), 5u);
  EXPECT_FALSE(view.controls.periodOption);
  EXPECT_FALSE(view.controls.locked);
  EXPECT_FALSE(model->Log().Range().periodShown);
  EXPECT_EQ(view.statistics.sessions, "5");
}

// A period that misses the log altogether shows the whole table, while one that falls into a gap
// inside the log shows no row. In both cases the period option stays chosen, which sets them apart
// from a refused period.
TEST_F(PeriodView, FallbacksOfPeriodsOutsideAndBetweenTheSessions) {
  const struct {
    const char* from;
    const char* to;
    std::size_t rows;  // grid rows under the header
    const char* sessions;
  } cases[] = {
      {"1998-04-01", "1998-04-30", 5, "5"},  // wholly after the log: the whole table
      {"1998-01-01", "1998-02-01", 5, "5"},  // wholly before it
      {"1998-03-10", "1998-03-15", 0, "0"},  // between two sessions: the header only
      {"1998-03-04", "1998-03-19", 1, "1"},
  };
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // The period of the case before has locked the controls; choosing the whole log frees them, so
    // that the new dates are taken.
    model->Log().WholeLogClicked();
    ShowPeriod(c.from, c.to);
    EXPECT_TRUE(view.controls.periodOption);
    EXPECT_EQ(model->Log().logGrid.Rows() - 1, c.rows);
    EXPECT_EQ(view.statistics.sessions, c.sessions);
  }
  // The empty range shows blanks, not the values of the range before.
  ShowPeriod("1998-03-10", "1998-03-15");
  // The whole log between the two empty periods fills the statistics with real values again, so
  // the blanks checked below must have been written by the second empty period.
  model->Log().WholeLogClicked();
  ShowPeriod("1998-03-10", "1998-03-15");
  EXPECT_EQ(view.statistics.periodStart, "");
  EXPECT_EQ(view.statistics.longestStart, "");
  EXPECT_EQ(view.statistics.averageMinutes, "");
}

// One pair has its dates the wrong way round, the other has a from text that is no date. Both end
// with the option off, the controls free and five rows, and without a message box for the refusal.
TEST_F(PeriodView, RefusedPeriodFallsBackToTheWholeLogAtOnce) {
  Start();
  for (const auto& [from, to] : {std::pair{"1998-03-05", "1998-03-04"}, std::pair{"March", "1998-03-04"}}) {
    ShowPeriod(from, to);
    EXPECT_FALSE(view.controls.periodOption);
    EXPECT_FALSE(view.controls.locked);
    EXPECT_EQ(StartColumn().size(), 5u);
    EXPECT_TRUE(boxes.shown.size() <= 1);  // only the start's adapter message
  }
}

TEST_F(PeriodView, EndOfLogIgnoresTheToBoxAndIsFrozenWhileAPeriodIsShown) {
  Start();
  model->Log().ToTextChanged("1998-03-05");
  model->Log().EndOfLogClicked(true);
  EXPECT_TRUE(view.controls.toBoxInactive);
  model->Log().FromTextChanged("1998-03-05");
  model->Log().ToTextChanged("no date");
  // "View log from:" needs both dates, even with "End of log".
  EXPECT_FALSE(view.controls.periodOptionEnabled);
  // This date lies before the from date and would be refused as an ordinary period. With "End of
  // log" on it needs only to be a date for the option to be enabled, and the period then runs from
  // 5 March to the last session.
  model->Log().ToTextChanged("1998-01-01");
  EXPECT_TRUE(view.controls.periodOptionEnabled);
  model->Log().PeriodClicked();
  EXPECT_EQ(StartColumn(), (std::vector<std::string>{"1998-03-05 08:00:00", "1998-03-20 18:30:00"}));

  model->Log().EndOfLogClicked(false);  // the user's click, put back at once
  EXPECT_TRUE(view.controls.endOfLogBox);
  EXPECT_TRUE(model->Log().Controls().endOfLogBox);
  EXPECT_TRUE(view.controls.toBoxInactive);
  // Once the whole log is shown the same click is accepted, and the to box becomes active again.
  model->Log().WholeLogClicked();
  model->Log().EndOfLogClicked(false);
  EXPECT_FALSE(view.controls.endOfLogBox);
  EXPECT_FALSE(view.controls.toBoxInactive);
}

// The flag, both dates and the state of "End of log" go into the settings at exit, and a second
// model on the same settings has to show the same period without a click.
TEST_F(PeriodView, ExitSavesThePeriodAndTheNextStartShowsIt) {
  Start();
  ShowPeriod("1998-03-03", "1998-03-05");
  model->Exit();
  EXPECT_TRUE(view.quit);
  EXPECT_EQ(LoadSelection(settings, formats), (SelectionSettings{true, "1998-03-03", "1998-03-05", false}));

  // A fresh view makes sure that the values checked below come from the second start and not from
  // the first.
  view = RecordingView{};
  Start();
  EXPECT_EQ(StartColumn().size(), 3u);
  EXPECT_TRUE(view.controls.periodOption);
  EXPECT_EQ(view.controls.fromBox, "1998-03-03");
  EXPECT_EQ(view.controls.toBox, "1998-03-05");
  // Restored as if chosen: locked, and in force for printing.
  EXPECT_TRUE(view.controls.locked);
  EXPECT_TRUE(model->Log().Range().periodShown);
}

// The saved to date is empty, which is accepted because the period runs to the end of the log: the
// sessions of 5 and 20 March remain.
TEST_F(PeriodView, RestoredEndOfLogMakesTheToBoxInactive) {
  SaveSelection(settings, SelectionSettings{true, "1998-03-05", "", true});
  Start();
  EXPECT_TRUE(view.controls.endOfLogBox);
  EXPECT_TRUE(view.controls.toBoxInactive);
  EXPECT_EQ(StartColumn().size(), 2u);
}

// Three separate reasons keep the whole log: a from text that is no date, a flag saying that no
// period was shown at exit, and a to date before the from date.
TEST_F(PeriodView, SavedPeriodThatIsNoPeriodIsNotRestored) {
  for (const SelectionSettings& saved : {SelectionSettings{true, "3rd March", "1998-03-05", false},
                                         SelectionSettings{false, "1998-03-03", "1998-03-05", false},
                                         SelectionSettings{true, "1998-03-06", "1998-03-05", false}}) {
    SaveSelection(settings, saved);
    view = RecordingView{};
    Start();
    EXPECT_FALSE(view.controls.periodOption);
    EXPECT_EQ(StartColumn().size(), 5u);
  }
}

}  // namespace
