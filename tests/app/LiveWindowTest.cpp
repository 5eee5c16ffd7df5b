// The window's model with the recorder's links as the source: a link still up is an
// open row that grows with the window's clock, counted in the billing period so far,
// and gives way to its stored connection in the refresh that reads it.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "app/core/OpenLinks.h"
#include "ingest/ConnectionSourceSettings.h"
#include "ingest/live/LiveRecorder.h"
#include "ingest/live/LiveSource.h"
#include "output/ClipboardText.h"

namespace {

// The fixture's clock stands at 2001-08-15 12:00:00; the link came up at 11:00.
const DateTime kUp = *MakeDateTime(2001, 8, 15, 11, 0, 0);
Moment At(std::int64_t t) { return {DateTime{kUp.seconds + t}, 1000 + t}; }
LinkReading Wwan(std::uint64_t sent, std::uint64_t received) { return {"wwan0", "7", "statistics", sent, received}; }

struct LiveWindow : ModelFixture {
  LiveRecorder recorder{files.fs, files.system};

  std::unique_ptr<FileLock> running;  // the lock a running recorder holds

  void SetUp() override {
    ASSERT_TRUE(SaveConnectionSource(settings, {kLiveSourceKey, "", true}));
    ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
    FileError error = FileError::None;
    running = files.fs.LockFile(files.dir / kRecorderLockName, false, error);
    ASSERT_TRUE(running);
  }
  // The recorder reads the link at t seconds after it came up and commits its checkpoint.
  void Record(std::int64_t t, std::uint64_t sent, std::uint64_t received, bool down = false) {
    std::vector<LinkReading> up;
    if (!down) up.push_back(Wwan(sent, received));
    recorder.Links().Update(up, true, At(t));
    ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  }
  // The window's clock at t seconds after the link came up, and the status timer firing.
  void Tick(std::int64_t t) {
    clock.now = DateTime{kUp.seconds + t};
    model->StatusTimerFired();
  }
  const Grid& LogGrid() const { return model->Log().logGrid; }
  // How many grid rows show the connection begun at 11:00, open or stored.
  int RowsOfTheLink() const {
    int n = 0;
    for (std::size_t r = 1; r < LogGrid().Rows(); ++r)
      if (LogGrid().Cell(r, 0) == "2001-08-15 11:00:00") ++n;
    return n;
  }
};

TEST_F(LiveWindow, AnOpenLinkIsAnItalicRowThatGrowsByTheClock) {
  Record(0, 0, 0);
  Record(300, 1'000'000, 11'300'000);
  clock.now = DateTime{kUp.seconds + 3600};
  Start();
  // The first refresh's status text has its time; then the timer ticks for the link.
  EXPECT_EQ(timer.interval, kStatusTextMilliseconds);
  Tick(3600);
  ASSERT_EQ(LogGrid().Rows(), 2u);
  EXPECT_TRUE(LogGrid().RowOpen(1));
  EXPECT_FALSE(LogGrid().RowMarked(1));
  EXPECT_EQ(GridRow(1)[1], "1:00:00");
  EXPECT_EQ(GridRow(1)[2], "1000000");
  EXPECT_EQ(GridRow(1)[3], "11300000");
  EXPECT_EQ(statBar.texts.back(), "Connected since 11:00: 1:00:00, 12.3 MB");
  EXPECT_EQ(timer.interval, kLiveTickMilliseconds);
  EXPECT_TRUE(timer.running);

  // Between checkpoints only the time moves; the bytes follow the recorder's next commit.
  Tick(3601);
  EXPECT_EQ(GridRow(1)[1], "1:00:01");
  EXPECT_EQ(GridRow(1)[3], "11300000");
  Record(3600, 2'000'000, 20'000'000);
  Tick(3602);
  EXPECT_EQ(GridRow(1)[3], "11300000");  // read again only every few seconds
  Tick(3605);
  EXPECT_EQ(GridRow(1)[1], "1:00:05");
  EXPECT_EQ(GridRow(1)[2], "2000000");
  EXPECT_EQ(GridRow(1)[3], "20000000");
  EXPECT_EQ(statBar.texts.back(), "Connected since 11:00: 1:00:05, 22.0 MB");
  // Nothing of it went into the session log.
  EXPECT_TRUE(files.Shown().empty());
  EXPECT_TRUE(IsEmptyTable(model->Table()));
}

TEST_F(LiveWindow, CountsSoFarInThePeriodButNotInWhatIsStored) {
  AddSession(2001, 8, 15, 9, 0, 0, 600, 1000, 2000);
  Record(0, 0, 0);
  Record(60, 500'000, 500'000);
  clock.now = DateTime{kUp.seconds + 1200};
  Start();
  ASSERT_EQ(LogGrid().Rows(), 3u);
  EXPECT_FALSE(LogGrid().RowOpen(1));
  EXPECT_TRUE(LogGrid().RowOpen(2));
  // The billing period: 10 stored minutes and 20 so far.
  EXPECT_EQ(view.forecast.usageMinutes, "30 min");
  EXPECT_EQ(view.forecast.megabytes, "1.0 MB");
  // The shown range's statistics and a copy of every row are of the stored connection.
  EXPECT_EQ(model->Log().Statistics().sessions, 1);
  model->Log().logGrid.SetSelection(1, 2, 0, 5);
  const std::string copied = model->CopyText();
  EXPECT_NE(copied.find("2001-08-15 09:00:00"), std::string::npos);
  EXPECT_EQ(copied.find("2001-08-15 11:00:00"), std::string::npos);
}

TEST_F(LiveWindow, AWarningFiresWhenTheOpenLinkReachesEightyPercent) {
  settings.sections["Billing"]["iTimeAllowanceMinutes"] = "100";
  Record(0, 0, 0);
  clock.now = DateTime{kUp.seconds + 79 * 60};
  Start();
  EXPECT_EQ(view.warning.first, WarningLevel::None);
  const std::string near = "80 % of the time allowance of this billing period is used: 80 of 100 minutes.";
  EXPECT_EQ(std::count(view.notifications.begin(), view.notifications.end(), near), 0);
  Tick(79 * 60 + 59);
  EXPECT_EQ(view.warning.first, WarningLevel::None);
  Tick(80 * 60);
  EXPECT_EQ(view.warning.first, WarningLevel::Near);
  EXPECT_EQ(std::count(view.notifications.begin(), view.notifications.end(), near), 1);
  Tick(80 * 60 + 1);
  EXPECT_EQ(std::count(view.notifications.begin(), view.notifications.end(), near), 1);  // told once
}

TEST_F(LiveWindow, TheOpenRowGivesWayToTheStoredOneInTheSameRefresh) {
  Record(0, 0, 0);
  Record(300, 4000, 9000);
  clock.now = DateTime{kUp.seconds + 400};
  Start();
  ASSERT_EQ(RowsOfTheLink(), 1);
  EXPECT_TRUE(LogGrid().RowOpen(1));
  Record(500, 0, 0, true);  // down: stored, gone from the cursor
  for (std::int64_t t = 401; t <= 410; ++t) {
    Tick(t);
    ASSERT_EQ(RowsOfTheLink(), 1) << t;
  }
  EXPECT_FALSE(LogGrid().RowOpen(1));
  EXPECT_EQ(GridRow(1)[1], "0:08:20");
  // Down at the reading of 500 s: its counts are those of the last reading.
  EXPECT_EQ(GridRow(1)[2], "4000");
  EXPECT_EQ(files.Shown(), (std::vector<std::string>{"2001-08-15 11:00:00..2001-08-15 11:08:20 4000/9000"}));
  EXPECT_TRUE(model->Session().Open().empty());
  EXPECT_EQ(statBar.texts.back(), "");
  // With no link up the window only looks for one now and then.
  EXPECT_EQ(timer.interval, kLiveIdleMilliseconds);
}

TEST_F(LiveWindow, ALinkComingUpIsFoundWhileNoneIsOpen) {
  Start();
  EXPECT_EQ(LogGrid().Rows(), 18u);  // the blank rows of an empty log
  Tick(-60);
  EXPECT_EQ(timer.interval, kLiveIdleMilliseconds);
  Record(0, 0, 0);
  Tick(10);
  ASSERT_EQ(LogGrid().Rows(), 2u);
  EXPECT_TRUE(LogGrid().RowOpen(1));
  EXPECT_EQ(timer.interval, kLiveTickMilliseconds);
}

TEST_F(LiveWindow, AStatusTextHasItsTimeWhileTheLinkGoesOnGrowing) {
  Record(0, 0, 0);
  clock.now = DateTime{kUp.seconds + 60};
  Start();
  Tick(60);
  ASSERT_EQ(statBar.texts.back(), "Connected since 11:00: 0:01:00, 0.0 MB");
  model->UpdateLog();
  const std::string notice = statBar.texts.back();
  EXPECT_EQ(timer.interval, kLiveTickMilliseconds);  // still ticking for the link
  for (std::int64_t t = 61; t <= 67; ++t) {
    Tick(t);
    EXPECT_EQ(GridRow(1)[1], "0:01:0" + std::to_string(t - 60));
    EXPECT_EQ(statBar.texts.back(), notice) << t;
  }
  Tick(68);
  EXPECT_EQ(statBar.texts.back(), "Connected since 11:00: 0:01:08, 0.0 MB");
}

// A recorder stopped (or killed) leaves the link in its cursor; nobody counts it, so
// its row stands at the last reading instead of growing by the window's clock.
TEST_F(LiveWindow, WithNoRecorderRunningTheRowStandsAtItsLastReading) {
  Record(0, 0, 0);
  Record(300, 1000, 2000);
  running.reset();
  clock.now = DateTime{kUp.seconds + 3600};
  Start();
  Tick(3600);
  ASSERT_TRUE(LogGrid().RowOpen(1));
  EXPECT_EQ(GridRow(1)[1], "0:05:00");
  EXPECT_EQ(statBar.texts.back(), "Up since 11:00 when dialtally-recorder last counted: 0:05:00, 0.0 MB");
  Tick(3610);
  EXPECT_EQ(GridRow(1)[1], "0:05:00");
  // The recorder starts again: the link grows from its start by the clock.
  FileError error = FileError::None;
  running = files.fs.LockFile(files.dir / kRecorderLockName, false, error);
  ASSERT_TRUE(running);
  Tick(3620);
  EXPECT_EQ(GridRow(1)[1], "1:00:20");
  EXPECT_EQ(statBar.texts.back(), "Connected since 11:00: 1:00:20, 0.0 MB");
}

// The cursor read lags behind the log (read while the recorder stored the
// connection): the stored row is shown, the open one is not.
TEST(OpenRows, ALinkWhoseConnectionIsStoredIsLeftOut) {
  LiveConnections links;
  links.BeginRun("boot");
  links.Update({Wwan(0, 0)}, true, At(0));
  links.Update({Wwan(10, 20)}, true, At(60));
  CostSettings costs;
  costs.additionalConnectSeconds = 5;
  SessionRecord stored;
  stored.startTime = DateTime{kUp.seconds - 5};  // moved as every start is
  stored.endTime = DateTime{kUp.seconds + 60};
  const DateTime now{kUp.seconds + 90};
  EXPECT_TRUE(OpenRows(links.Open(), SessionTable{stored}, costs, now).empty());
  stored.startTime = DateTime{kUp.seconds - 3600};
  const SessionTable open = OpenRows(links.Open(), SessionTable{stored}, costs, now);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].lengthSeconds, 95);
  EXPECT_EQ(open[0].transmitted, 10);
  // A clock set back before the start gives no length.
  EXPECT_EQ(OpenRows(links.Open(), {}, costs, DateTime{kUp.seconds - 100})[0].lengthSeconds, 5);
}

}  // namespace
