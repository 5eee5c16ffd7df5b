// A wrong connection taken out of every sum from the log grid, and brought back:
// the session log only grows, by one record each time, and the window refreshes.
#include <cstdio>
#include <filesystem>

#include "ModelFixture.h"
#include "app/core/ExcludeConnection.h"
#include "ingest/ImportJournal.h"
#include "store/EventFile.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"

namespace {

struct ExcludeConnection : ModelFixture {
  // Four connections in March 1998, the third doubled (two starts in the same second),
  // every start 30 s earlier in the grid, as the additional connect seconds move it.
  void SetUp() override {
    settings.sections["Costs"]["sVersion"] = "1.70";
    settings.sections["Costs"]["vAditionalConnectSeconds"] = "30";
    AddSession(1998, 3, 1, 12, 0, 0, 570, 100, 1000);
    AddSession(1998, 3, 2, 12, 0, 0, 1170, 200, 2000);
    AddSession(1998, 3, 3, 12, 0, 0, 1770, 300, 3000);
    AddSession(1998, 3, 3, 12, 0, 0, 1770, 300, 3000);
  }
  std::uint64_t LogSize() { return *files.fs.FileSize(files.SessionLog()); }
  LogEvent LastRecord() { return files.Events().back(); }
};

TEST_F(ExcludeConnection, OneRecordOutAndOneBackAndTheSumsFollow) {
  MainWindowPresenter& m = Start();
  UserSelects(1, 4);
  // 10 + 20 + 30 + 30 minutes.
  EXPECT_EQ(view.sums.duration, "90 min");
  EXPECT_EQ(view.statistics.sessions, "4");
  const std::uint64_t before = LogSize();
  ASSERT_EQ(m.Log().RowExcluded(2), std::optional(false));

  m.ExcludeConnection(2, true);
  EXPECT_EQ(LogSize(), before + kLogEventSize);
  // The start as stored, not as shown 30 s earlier.
  EXPECT_EQ(LastRecord(), (LogEvent{*MakeDateTime(1998, 3, 2, 12, 0, 0), EV_CONNECTION_EXCLUDED, 0}));
  EXPECT_EQ(m.Log().RowExcluded(2), std::optional(true));
  EXPECT_EQ(m.Log().logGrid.Rows(), 5u);  // still shown
  EXPECT_TRUE(m.Log().logGrid.RowMarked(2));
  EXPECT_FALSE(m.Log().logGrid.RowMarked(1));
  EXPECT_EQ(view.statistics.sessions, "3");
  EXPECT_EQ(view.statistics.longestMinutes, "30");
  EXPECT_EQ(StatusTexts().back(), kConnectionExcludedText);
  UserSelects(1, 4);
  EXPECT_EQ(view.sums.duration, "70 min");
  EXPECT_EQ(view.sums.received, "7.0 Kb");
  EXPECT_EQ(view.busyCalls, 0);

  m.ExcludeConnection(2, false);
  EXPECT_EQ(LogSize(), before + 2 * kLogEventSize);
  EXPECT_EQ(LastRecord().code, EV_CONNECTION_INCLUDED);
  EXPECT_EQ(m.Log().RowExcluded(2), std::optional(false));
  EXPECT_FALSE(m.Log().logGrid.RowMarked(2));
  EXPECT_EQ(view.statistics.sessions, "4");
  UserSelects(1, 4);
  EXPECT_EQ(view.sums.duration, "90 min");
}

TEST_F(ExcludeConnection, OnlyTheTwinOfADoubledConnectionGoes) {
  MainWindowPresenter& m = Start();
  m.ExcludeConnection(4, true);
  EXPECT_EQ(LastRecord(), (LogEvent{*MakeDateTime(1998, 3, 3, 12, 0, 0), EV_CONNECTION_EXCLUDED, 1}));
  EXPECT_EQ(m.Log().RowExcluded(3), std::optional(false));
  EXPECT_EQ(m.Log().RowExcluded(4), std::optional(true));
  // A program started anew reads the same.
  model.reset();
  MainWindowPresenter& again = Start();
  EXPECT_EQ(again.Log().RowExcluded(3), std::optional(false));
  EXPECT_EQ(again.Log().RowExcluded(4), std::optional(true));
  UserSelects(3, 4);
  EXPECT_EQ(view.sums.duration, "30 min");
}

TEST_F(ExcludeConnection, RowsThatNameNoConnectionWriteNothing) {
  MainWindowPresenter& m = Start();
  const std::uint64_t before = LogSize();
  for (std::size_t row : {std::size_t{0}, std::size_t{5}, std::size_t{100}}) {
    EXPECT_EQ(m.Log().RowExcluded(row), std::nullopt) << row;
    m.ExcludeConnection(row, true);
  }
  EXPECT_EQ(LogSize(), before);
}

// In a period view grid row 1 is the period's first connection, not the log's.
TEST_F(ExcludeConnection, APeriodViewNamesTheRowShown) {
  MainWindowPresenter& m = Start();
  m.Log().FromTextChanged("1998-03-02");
  m.Log().ToTextChanged("1998-03-03");
  m.Log().PeriodClicked();
  m.ExcludeConnection(1, true);
  EXPECT_EQ(LastRecord().time, *MakeDateTime(1998, 3, 2, 12, 0, 0));
  EXPECT_EQ(view.statistics.sessions, "2");
}

// A killed import left its journal pending: its events are undone first, as the next
// import would, and the record goes after what stays.
TEST_F(ExcludeConnection, AnInterruptedImportIsUndoneBeforeTheRecordGoesIn) {
  MainWindowPresenter& m = Start();
  const std::uint64_t before = LogSize();
  ASSERT_EQ(files.fs.WriteFileAtomically(files.dir / kImportJournalName,
                                         ImportJournal::Serialize({ImportJournal::State::Pending, before, ""})),
            FileError::None);
  AddSession(1998, 3, 4, 12, 0, 0, 600);  // the half-stored import
  m.ExcludeConnection(1, true);
  EXPECT_EQ(LogSize(), before + kLogEventSize);
  EXPECT_EQ(LastRecord().code, EV_CONNECTION_EXCLUDED);
  EXPECT_EQ(m.Log().logGrid.Rows(), 5u);
}

TEST_F(ExcludeConnection, ALogThatCannotBeWrittenIsToldAndKeptAsItWas) {
  MainWindowPresenter& m = Start();
  const std::string before = ReadFile(files.SessionLog());
  // A folder where the log should be: nothing can be appended to it.
  const std::string log = files.SessionLog();
  ASSERT_EQ(std::rename(log.c_str(), (log + ".kept").c_str()), 0);
  std::filesystem::create_directory(log);
  const std::size_t told = Messages().size();
  m.ExcludeConnection(1, true);
  ASSERT_EQ(Messages().size(), told + 1);
  EXPECT_EQ(Messages().back().rfind(kExclusionNotSaved, 0), 0u);
  std::filesystem::remove(log);
  ASSERT_EQ(std::rename((log + ".kept").c_str(), log.c_str()), 0);
  EXPECT_EQ(ReadFile(files.SessionLog()), before);
  EXPECT_EQ(m.Log().RowExcluded(1), std::optional(false));
}

}  // namespace
