/*
 * Checks what selecting grid rows does: the model widens the selection to whole rows, sums the
 * sessions in them and, outside a period view, puts their dates in the from and to boxes. A
 * selection change counts only after a mouse press or a key in the grid, which tells the user's
 * selections from the program's own.
 */
#include "ModelFixture.h"

namespace {

using SelectionSums = ModelFixture;

// Grid row 0 is the header, so rows 2 to 4 are the second to fourth sessions. They sent 1000 + 500
// + 1 = 1501 bytes, shown as 1.5 Kb, and received 999001, shown as 999.0 Kb, so a Kb is 1000 bytes
// here.
TEST_F(SelectionSums, SelectedRowsFillTheBoxesAndTheSums) {
  AddSession(1998, 3, 1, 12, 0, 0, 600, 100, 200);
  AddSession(1998, 3, 2, 12, 0, 0, 59, 1000, 2000);
  AddSession(1998, 3, 3, 12, 0, 0, 30, 500, 997000);
  AddSession(1998, 3, 4, 12, 0, 0, 30, 1, 1);
  AddSession(1998, 3, 5, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  UserSelects(2, 4);
  EXPECT_EQ(m.Log().logGrid.SelStartCol(), 0u);
  EXPECT_EQ(m.Log().logGrid.SelEndCol(), 5u);
  EXPECT_EQ(view.controls.fromBox, "1998-03-02");
  EXPECT_EQ(view.controls.toBox, "1998-03-04");
  EXPECT_TRUE(view.controls.periodOptionEnabled);
  // 119 seconds are 1 min; costs are off, so their sums are empty.
  EXPECT_EQ(view.sums, (SumLabels{"1 min", "1.5 Kb", "999.0 Kb", "", ""}));
}

TEST_F(SelectionSums, TheProgramsOwnSelectionChangesNothing) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  AddSession(1998, 3, 2, 12, 0, 0, 60);
  MainWindowPresenter& m = Start();
  const int shown = view.sumsShown;
  // No press or key comes before this change, so neither the sums nor the selected columns may
  // move. After LogGridKey() the same selection is summed: row 2 lasts 60 seconds.
  m.Log().logGrid.SetSelection(2, 2, 1, 1);
  m.Log().LogGridSelectionChanged();
  EXPECT_EQ(view.sumsShown, shown);
  EXPECT_EQ(m.Log().logGrid.SelEndCol(), 1u);
  m.Log().LogGridKey();
  m.Log().LogGridSelectionChanged();
  EXPECT_EQ(view.sums.duration, "1 min");
}

TEST_F(SelectionSums, InThePeriodViewTheBoxesKeepThePeriod) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  AddSession(1998, 3, 2, 12, 0, 0, 120);
  AddSession(1998, 3, 3, 12, 0, 0, 180);
  MainWindowPresenter& m = Start();
  m.Log().FromTextChanged("1998-03-02");
  m.Log().ToTextChanged("1998-03-03");
  m.Log().PeriodClicked();
  UserSelects(2, 2);
  EXPECT_EQ(view.sums.duration, "3 min");  // grid row 2 of the period is the third session
  EXPECT_EQ(view.controls.fromBox, "1998-03-02");
}

// The period falls between the two sessions and leaves only the header, so row 1 lies beyond the
// grid and must not be looked up in the table.
TEST_F(SelectionSums, RowsThatShowNoSessionSumToEmptyLabels) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  AddSession(1998, 3, 20, 12, 0, 0, 600);
  MainWindowPresenter& m = Start();
  m.Log().FromTextChanged("1998-03-05");
  m.Log().ToTextChanged("1998-03-06");
  m.Log().PeriodClicked();
  ASSERT_EQ(m.Log().logGrid.Rows(), 1u);
  UserSelects(1, 1);
  EXPECT_EQ(view.sums, SumLabels{});
}

// These rows exist in the grid but have no session behind them. The selection is still widened to
// whole rows, while the date boxes stay empty.
TEST_F(SelectionSums, BlankRowsOfAnEmptyLogSumToEmptyLabels) {
  MainWindowPresenter& m = Start();
  UserSelects(1, 5);
  EXPECT_EQ(view.sums, SumLabels{});
  EXPECT_EQ(view.controls.fromBox, "");
  EXPECT_EQ(m.Log().logGrid.SelEndCol(), 5u);
}

TEST_F(SelectionSums, ASelectionDuringARefreshIsPassedOver) {
  AddSession(1998, 3, 1, 12, 0, 0, 600);
  AddSession(1998, 3, 2, 12, 0, 0, 60);
  MainWindowPresenter& m = Start();
  const SumLabels before = view.sums;
  const int shown = view.sumsShown;
  // Selects a row from within UpdateLog(), at the moment the statistics are shown. The count of
  // sums shown must not change, even though the press marks the selection as the user's.
  view.onShowStatistics = [this] { UserSelects(2, 2); };
  m.UpdateLog();
  EXPECT_EQ(view.sumsShown, shown);
  EXPECT_EQ(view.sums, before);
  // The user's next selection counts as always.
  view.onShowStatistics = nullptr;
  UserSelects(2, 2);
  EXPECT_EQ(view.sums.duration, "1 min");
  // And a selection change of the program after it does not.
  m.Log().logGrid.SetSelection(1, 1, 0, 0);
  // One press covers one selection change. If the mark were still set, row 1 would be summed and
  // the duration would be 10 min.
  m.Log().LogGridSelectionChanged();
  EXPECT_EQ(view.sums.duration, "1 min");
}

}  // namespace
