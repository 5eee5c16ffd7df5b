/*
 * Feeds link readings to a LiveRecorder in the fixture's data folder and checks what a checkpoint
 * leaves behind. Readings go in through Links().Update, Checkpoint stores them, and a later
 * recorder's Resume takes them up again. A connection that is still up is kept only in the import
 * journal, in the cursor under kLiveSource; once ended it moves to the session log. The tests
 * therefore call Resume before the first Update, and nothing reaches the disk's cursor or log
 * until Checkpoint succeeds.
 */
#include "ingest/live/LiveRecorder.h"

#include <gtest/gtest.h>

#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "ingest/SourceCursors.h"
#include "support/ImportFixture.h"

namespace {

const DateTime kBase = *MakeDateTime(2026, 3, 2, 9, 0, 0);
// Both clocks advance together, so At(60) is 09:01:00 on the first and 5060 on the second.
Moment At(std::int64_t t) { return {DateTime{kBase.seconds + t}, 5000 + t}; }
LinkReading Wwan(std::uint64_t sent, std::uint64_t received) { return {"wwan0", "4", "statistics", sent, received}; }

class LiveRecorderTest : public ::testing::Test {
 protected:
  ImportFixture data;
  std::string Journal() const { return data.dir / kImportJournalName; }
  // A file that cannot be read, a cursor list that does not parse and a source without an entry
  // all give an empty string.
  std::string Cursor(const char* source) {
    FileError error = FileError::None;
    const auto text = data.fs.ReadWholeFile(Journal(), error);
    if (!text) return {};
    const auto journal = ImportJournal::Parse(*text);
    const auto cursors = ParseSourceCursors(journal ? journal->cursor : "");
    if (!cursors || !cursors->count(source)) return {};
    return cursors->at(source).text;
  }
};

TEST_F(LiveRecorderTest, ALinkUpIsKeptInTheCursorAndNotInTheLog) {
  {
    // The block ends this recorder before the next one starts, so the counts found later can only
    // come from the stored cursor.
    LiveRecorder recorder(data.fs, data.system);
    ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
    // The first reading is the base that later ones are counted from: 1100 - 100 gives 1000 sent,
    // 5200 - 200 gives 5000 received.
    recorder.Links().Update({Wwan(100, 200)}, true, At(0));
    recorder.Links().Update({Wwan(1100, 5200)}, true, At(300));
    ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  }
  EXPECT_TRUE(data.Shown().empty());
  LiveRecorder next(data.fs, data.system);
  ASSERT_EQ(next.Resume("boot"), StoreOutcome::Stored);
  ASSERT_EQ(next.Links().Open().size(), 1u);
  EXPECT_EQ(next.Links().Open()[0].transmitted, 1000);
  EXPECT_EQ(next.Links().Open()[0].received, 5000);
  // Down meanwhile: it ends at the checkpoint's reading, with the counts stored then.
  next.Links().Update({}, true, At(400));
  ASSERT_EQ(next.Checkpoint(), StoreOutcome::Stored);
  // The end is 09:05:00, the reading At(300), and not At(400), when the resumed recorder found the
  // link gone.
  EXPECT_EQ(data.Shown(), (std::vector<std::string>{"2026-03-02 09:00:00..2026-03-02 09:05:00 1000/5000"}));
  EXPECT_EQ(LiveConnections::Load(Cursor(kLiveSource))->Open().size(), 0u);
}

TEST_F(LiveRecorderTest, StoresAnEndedConnectionOnce) {
  LiveRecorder recorder(data.fs, data.system);
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  recorder.Links().Update({Wwan(0, 0)}, true, At(0));
  // More than a signed 32-bit number holds, so the count must stay wide all the way into the log.
  recorder.Links().Update({Wwan(3'000'000'000, 70)}, true, At(60));
  // This recorder saw the link up itself, so the connection ends at the update that misses it,
  // 09:01:30, and not at the last reading.
  recorder.Links().Update({}, true, At(90));
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  // Taken after both checkpoints, so the comparison below shows that the restarted recorder adds
  // no bytes.
  const auto size = data.fs.FileSize(data.SessionLog());
  LiveRecorder again(data.fs, data.system);
  ASSERT_EQ(again.Resume("boot"), StoreOutcome::Stored);
  again.Links().Update({}, true, At(100));
  ASSERT_EQ(again.Checkpoint(), StoreOutcome::Stored);
  EXPECT_EQ(data.fs.FileSize(data.SessionLog()), size);
  EXPECT_EQ(data.Shown(), (std::vector<std::string>{"2026-03-02 09:00:00..2026-03-02 09:01:30 3000000000/70"}));
}

TEST_F(LiveRecorderTest, WaitsWhileAnotherProcessHoldsTheLog) {
  LiveRecorder recorder(data.fs, data.system);
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  recorder.Links().Update({Wwan(0, 0)}, true, At(0));
  recorder.Links().Update({Wwan(10, 20)}, true, At(60));
  recorder.Links().Update({}, true, At(61));
  {
    FileError error = FileError::None;
    // Held to the end of the block; meanwhile Checkpoint and Resume both return Busy.
    const auto lock = LockSessionLog(data.fs, data.dir.path(), false, error);
    ASSERT_TRUE(lock);
    EXPECT_EQ(recorder.Checkpoint(), StoreOutcome::Busy);
    LiveRecorder second(data.fs, data.system);
    EXPECT_EQ(second.Resume("boot"), StoreOutcome::Busy);
  }
  EXPECT_TRUE(data.Shown().empty());
  // The refused checkpoint dropped nothing: the ended connection waited in the recorder and is
  // stored now.
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  EXPECT_EQ(data.Shown(), (std::vector<std::string>{"2026-03-02 09:00:00..2026-03-02 09:01:01 10/20"}));
}

TEST_F(LiveRecorderTest, LeavesTheOtherSourcesCursorsAsTheyAre) {
  SourceCursors cursors;
  cursors[kJournalSource].text = "pppd-journal 2\ns=abc\nboot\n";
  // The other source's entry has to be in the journal before Resume, since the checkpoint writes
  // its own cursor into the same list.
  ASSERT_EQ(data.fs.WriteFileAtomically(
                Journal(), ImportJournal::Serialize({ImportJournal::State::Idle, 0, SerializeSourceCursors(cursors)})),
            FileError::None);
  LiveRecorder recorder(data.fs, data.system);
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  recorder.Links().Update({Wwan(0, 0)}, true, At(0));
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  EXPECT_EQ(Cursor(kJournalSource), "pppd-journal 2\ns=abc\nboot\n");
  // Cursor gives an empty string on failure too, so the next check is needed to rule out two empty
  // texts being equal.
  EXPECT_EQ(Cursor(kLiveSource), recorder.Committed());
  EXPECT_FALSE(recorder.Committed().empty());
}

TEST_F(LiveRecorderTest, ADamagedCursorIsNotedAndStartsAfresh) {
  SourceCursors cursors;
  cursors[kLiveSource].text = "live 1\nboot b\nlink broken\n";
  ASSERT_EQ(data.fs.WriteFileAtomically(
                Journal(), ImportJournal::Serialize({ImportJournal::State::Idle, 0, SerializeSourceCursors(cursors)})),
            FileError::None);
  LiveRecorder recorder(data.fs, data.system);
  // A cursor that does not load is no failure: Resume still succeeds, with no open links and one
  // note.
  ASSERT_EQ(recorder.Resume("boot"), StoreOutcome::Stored);
  EXPECT_TRUE(recorder.Links().Open().empty());
  const auto notes = recorder.TakeNotes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("damaged"), std::string::npos);
  recorder.Links().Update({Wwan(0, 0)}, true, At(0));
  ASSERT_EQ(recorder.Checkpoint(), StoreOutcome::Stored);
  // The checkpoint has replaced the damaged text with one that loads.
  EXPECT_TRUE(LiveConnections::Load(Cursor(kLiveSource)));
}

}  // namespace
