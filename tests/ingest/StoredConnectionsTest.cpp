// A batch of pppd's events against what the session log already holds: a connection
// already stored, by whichever source, is not stored again.
#include "ingest/StoredConnections.h"

#include <gtest/gtest.h>

#include "ingest/SourceCursors.h"
#include "store/EventFile.h"
#include "support/MemoryFileSystem.h"
#include "types/EventCodes.h"

namespace {

const std::string kLog = "/data/SesLog.log";
const DateTime kBase = *MakeDateTime(2024, 11, 10, 17, 0, 0);

DateTime At(int second) { return DateTime{kBase.seconds + second}; }
LogEvent Up(int second) { return {At(second), EV_IPCP_UP, 0}; }
LogEvent Down(int second) { return {At(second), EV_IPCP_DOWN, 0}; }
LogEvent Sent(int second, int bytes) { return {At(second), EV_BYTES_TRANSMITTED, bytes}; }

using Events = std::vector<LogEvent>;

Events Join(std::initializer_list<Events> parts) {
  Events all;
  for (const Events& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// A connection as the import gives it: its start, its counts at the end, its end.
Events Whole(int from, int to) { return {Up(from), Sent(to, 100), Down(to)}; }
// The end of a connection whose start was given before.
Events Rest(int to) { return {Sent(to, 100), Down(to)}; }

// One call of DropStoredConnections: what the log holds, what a source brings and what must be
// left of it. A start one second off and an end two seconds off still mean the same connection
// (0..60 stored, 1..62 brought: dropped); a start three seconds off does not. Near times are not
// enough when the counts differ: 7 bytes against 100 stays as a connection of its own.
struct Case {
  const char* name;
  Events stored;
  Events batch;
  // Empty when the source has given no connection yet. An end without a start in the batch belongs
  // to this one: Rest(60) with 0 is kept if the log shows the connection at 0 open, and dropped if
  // it is ended or missing.
  std::optional<int> lastStart;  // of the source's last connection before the batch
  Events kept;
  // Follows the batch and not the log: a dropped connection still moves it, and by the source's
  // own time, so 1..62 against a stored 0..60 leaves 1. A batch without a start leaves it as it
  // was.
  std::optional<int> lastStartAfter;
};

class DropStoredConnectionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(DropStoredConnectionsTest, KeepsOnlyWhatIsNew) {
  const Case& c = GetParam();
  MemoryFileSystem fs;
  // With nothing stored no file is made, so the call also meets a log that does not exist.
  if (!c.stored.empty()) {
    FileError error = FileError::None;
    auto out = EventAppender::Open(fs, kLog, error);
    ASSERT_TRUE(out);
    for (const LogEvent& e : c.stored) out->Append(e);
    ASSERT_EQ(out->Commit(), FileError::None);
  }
  // The call edits the batch in place, and the parameter is const.
  Events batch = c.batch;
  std::optional<DateTime> lastStart = c.lastStart ? std::optional(At(*c.lastStart)) : std::nullopt;
  std::string mark;
  ASSERT_TRUE(DropStoredConnections(fs, kLog, batch, lastStart, mark));
  EXPECT_EQ(batch, c.kept);
  EXPECT_EQ(lastStart, c.lastStartAfter ? std::optional(At(*c.lastStartAfter)) : std::nullopt);
}

// clang-format off
const Case kCases[] = {
  {"NewAfterStored",            Whole(0, 60),                      Whole(100, 160),                        0,  Whole(100, 160),   100},
  {"AlreadyStored",             Whole(0, 60),                      Whole(0, 60),                           {}, {},                0},
  {"StoredASecondApart",        Whole(0, 60),                      Whole(1, 62),                           {}, {},                1},
  {"SameStartOtherEnd",         Whole(0, 60),                      Whole(0, 70),                           {}, Whole(0, 70),      0},
  {"ThreeSecondsApartIsAnother",Whole(0, 60),                      Whole(3, 60),                           {}, Whole(3, 60),      3},
  {"AnOldOneAmongNewOnes",      Join({Whole(0, 60), Whole(100, 160)}), Join({Whole(0, 60), Whole(200, 260)}), {}, Whole(200, 260), 200},
  {"MultilinkTwinCountsItsOwn", Whole(0, 60), {Up(1), Sent(61, 7), Down(61)}, {}, {Up(1), Sent(61, 7), Down(61)}, 1},
  {"StoredWithoutCounts",       {Up(0), Down(60)}, Whole(0, 60), {}, {}, 0},
  {"TwiceInTheBatch",           {},                                Join({Whole(0, 60), Whole(0, 60)}),     {}, Whole(0, 60),      0},
  {"ShownOpenIsEndedNotStarted",{Up(0)},                           Whole(0, 60),                           {}, Rest(60),          0},
  {"ShownOpenAgain",            {Up(0)},                           {Up(0)},                                {}, {},                0},
  {"OpenButStoredWhole",        Whole(0, 60),                      {Up(0)},                                {}, {},                0},
  {"OwnEndOfItsOpenOne",        {Up(0)},                           Rest(60),                               0,  Rest(60),          0},
  {"EndOfOneAnotherEnded",      Whole(0, 60),                      Rest(60),                               0,  {},                0},
  {"EndOfOneNotLastAnyMore",    Join({Whole(0, 60), {Up(100)}}),   Rest(60),                               0,  {},                0},
  {"EndOntoAnEmptyLog",         {},                                Rest(60),                               0,  {},                0},
  {"LateCountsOfItsOwn",        {Up(0), Down(60)},                 {Sent(60, 5)},                          0,  {Sent(60, 5)},     0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Batches, DropStoredConnectionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DropStoredConnections, AnEmptyBatchReadsNothing) {
  MemoryFileSystem fs;
  // These 18 bytes are no multiple of the 14-byte record. With nothing to compare, the call must
  // succeed all the same.
  fs.Put(kLog, "not a whole record");
  Events batch;
  std::optional<DateTime> lastStart;
  std::string mark;
  EXPECT_TRUE(DropStoredConnections(fs, kLog, batch, lastStart, mark));
  EXPECT_TRUE(batch.empty());
}

void AppendTo(MemoryFileSystem& fs, const Events& events) {
  FileError error = FileError::None;
  auto out = EventAppender::Open(fs, kLog, error);
  ASSERT_TRUE(out);
  for (const LogEvent& e : events) out->Append(e);
  ASSERT_EQ(out->Commit(), FileError::None);
}

// The mark lets a pass read only the log's end; what it keeps must be what a read
// of the whole log keeps.
TEST(DropStoredConnections, TheMarkKeepsWhatAWholeReadKeeps) {
  MemoryFileSystem fs;
  std::string mark;
  std::optional<DateTime> lastStart, lastStartWhole;
  // Chosen to reach back: 100..160 comes again after 200..260 was stored, 400 and 600 are started
  // in one batch and ended in the next, and the last batch brings 200..260 once more.
  const std::vector<Events> batches = {
      Join({Whole(0, 60), Whole(100, 160)}), Whole(200, 260), Join({Whole(100, 160), Whole(300, 360)}), {Up(400)},
      Join({Rest(460), Whole(500, 560)}),    {Up(600)},       Join({Whole(600, 660), Whole(200, 260)})};
  for (const Events& batch : batches) {
    Events withMark = batch, whole = batch;
    // A fresh mark in every round makes this call read the log from its beginning.
    std::string none;
    ASSERT_TRUE(DropStoredConnections(fs, kLog, whole, lastStartWhole, none));
    ASSERT_TRUE(DropStoredConnections(fs, kLog, withMark, lastStart, mark));
    EXPECT_EQ(withMark, whole);
    // Appended after both calls, so that they compare against the same log.
    AppendTo(fs, withMark);
  }
  EXPECT_NE(mark, "");
  // A log replaced since by a longer one: the mark's place holds another record.
  const std::string before = fs.Contents(kLog);
  fs.Put(kLog, "");
  // 6000..6060 goes to the front, and filler follows until the log is no shorter than before.
  // Going by the stale mark would read just the filler and take the connection below as new.
  AppendTo(fs, Whole(6000, 6060));
  while (fs.Contents(kLog).size() < before.size()) AppendTo(fs, Whole(5000, 5060));
  Events again = Whole(6000, 6060);
  ASSERT_TRUE(DropStoredConnections(fs, kLog, again, lastStart, mark));
  EXPECT_TRUE(again.empty());
}

TEST(SourceCursors, RoundTripAndDamage) {
  SourceCursors cursors;
  // The text has line ends and an empty line of its own, so an entry cannot be told from the next
  // by lines alone.
  cursors[kJournalSource] = {"pppd-journal 2\ns=1\nboot\n\nopen 3", At(5)};
  cursors[kLogFilesSource] = {"pppd-syslog 1\n1 2 3 4 5 - 0 0\n", std::nullopt};
  const std::string text = SerializeSourceCursors(cursors);
  EXPECT_EQ(ParseSourceCursors(text), cursors);
  EXPECT_EQ(SerializeSourceCursors({}), "");
  EXPECT_EQ(ParseSourceCursors(""), SourceCursors{});
  // Starts behind the heading. A cut inside an entry may be refused or may give the entries before
  // it; what it must not give is a shortened cursor, which would send a source to a wrong place.
  for (std::size_t cut = std::string("sources 1\n").size(); cut < text.size(); ++cut)
    if (const auto parsed = ParseSourceCursors(text.substr(0, cut))) {
      // A cut that leaves whole entries keeps them as they were.
      for (const auto& [name, c] : *parsed) EXPECT_EQ(c, cursors[name]) << cut;
    }
  // 3 fits the text abc, so it is the x that is refused. Below, 9 bytes are promised where 4 are
  // left.
  EXPECT_FALSE(ParseSourceCursors("sources 1\njournal x 3\nabc\n"));
  EXPECT_FALSE(ParseSourceCursors("sources 1\njournal - 9\nabc\n"));
}

// Journals written before every source kept its own cursor hold one, of either source.
TEST(SourceCursors, TheOneCursorOfBeforeIsItsSources) {
  const std::string journal = "pppd-journal 1\ns=abc\n\n";
  const std::string files = "pppd-syslog 1\n1 2 3 4 5 - 0 0\n";
  // The heading tells which source the text came from. All of it, heading included, becomes that
  // source's cursor, with no last start.
  EXPECT_EQ(ParseSourceCursors(journal), (SourceCursors{{kJournalSource, {journal}}}));
  EXPECT_EQ(ParseSourceCursors(files), (SourceCursors{{kLogFilesSource, {files}}}));
}

}  // namespace
