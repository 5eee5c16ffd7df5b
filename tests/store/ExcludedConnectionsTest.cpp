// Connections the user takes out of every sum: one appended record each, read back by
// the full rebuild, the incremental one and the import's duplicate guard alike.
#include "store/ExcludedConnections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ingest/StoredConnections.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/IncrementalRebuild.h"
#include "store/SessionTableBuilder.h"
#include "support/MemoryFileSystem.h"
#include "types/ByteCount.h"
#include "types/EventCodes.h"

namespace {

const std::string kLog = "/data/SesLog.log";
const DateTime kBase = *MakeDateTime(1998, 3, 1, 10, 0, 0);

DateTime At(int second) { return DateTime{kBase.seconds + second}; }
using Events = std::vector<LogEvent>;

// A connection as the Windows 98 driver logs it.
Events Connection(int from, int to, int received) {
  return {{At(from), EV_IPCP_UP, 0}, {At(to), EV_BYTES_RECEIVED, received}, {At(to), EV_IPCP_DOWN, 0}};
}
LogEvent Exclude(int start, int ordinal = 0) { return ConnectionMark({At(start).seconds, ordinal}, true); }
LogEvent Include(int start, int ordinal = 0) { return ConnectionMark({At(start).seconds, ordinal}, false); }

Events Join(std::initializer_list<Events> parts) {
  Events all;
  for (const Events& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

std::string Records(const Events& events) {
  std::string bytes(events.size() * kLogEventSize, '\0');
  for (std::size_t i = 0; i < events.size(); ++i)
    EncodeLogEvent(events[i], reinterpret_cast<unsigned char*>(bytes.data()) + i * kLogEventSize);
  return bytes;
}

SessionTable Rebuilt(MemoryFileSystem& fs) {
  SessionTable table;
  EXPECT_TRUE(RebuildSessionTable(fs, kLog, table));
  return table;
}

std::vector<bool> Flags(const SessionTable& table) {
  std::vector<bool> flags;
  for (const SessionRecord& r : table) flags.push_back(r.excluded);
  return flags;
}

TEST(ExcludedConnections, AnExclusionIsOneRecordAppendedAtTheEnd) {
  MemoryFileSystem fs;
  const std::string before = Records(Join({Connection(0, 600, 100), Connection(1000, 1600, 200)}));
  fs.Put(kLog, before);
  const SessionTable table = Rebuilt(fs);
  const auto key = KeyOfRow(table, 1);
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, (ConnectionKey{At(1000).seconds, 0}));
  ASSERT_EQ(AppendConnectionMark(fs, kLog, ConnectionMark(*key, true)), FileError::None);

  const std::string after = fs.Contents(kLog);
  ASSERT_EQ(after.size(), before.size() + kLogEventSize);
  EXPECT_EQ(after.substr(0, before.size()), before);  // nothing before it changed
  const auto record = DecodeLogEvent(reinterpret_cast<const unsigned char*>(after.data()) + before.size());
  ASSERT_TRUE(record);
  EXPECT_EQ(*record, (LogEvent{At(1000), EV_CONNECTION_EXCLUDED, 0}));
  const SessionTable read = Rebuilt(fs);
  EXPECT_EQ(Flags(read), (std::vector<bool>{false, true}));
  // The connection itself is as it was.
  SessionTable unflagged = read;
  unflagged[1].excluded = false;
  EXPECT_EQ(unflagged, table);
}

TEST(ExcludedConnections, AnAppendOnATornEndStaysOnTheRecordBoundary) {
  MemoryFileSystem fs;
  fs.Put(kLog, Records(Connection(0, 600, 100)) + "torn");
  ASSERT_EQ(AppendConnectionMark(fs, kLog, Exclude(0)), FileError::None);
  EXPECT_EQ(fs.Contents(kLog).size(), 4 * kLogEventSize);
  EXPECT_EQ(Flags(Rebuilt(fs)), std::vector<bool>{true});
}

TEST(ExcludedConnections, AFailedAppendLeavesTheLogAsItWas) {
  MemoryFileSystem fs;
  const std::string before = Records(Connection(0, 600, 100));
  fs.Put(kLog, before);
  fs.capacity = before.size() + 5;  // the disk is full
  EXPECT_NE(AppendConnectionMark(fs, kLog, Exclude(0)), FileError::None);
  EXPECT_EQ(fs.Contents(kLog), before);
}

struct Case {
  const char* name;
  Events log;
  std::vector<bool> excluded;  // of the rows in start order
};

// clang-format off
const Case kCases[] = {
  {"ExcludeThenInclude",
   Join({Connection(0, 600, 1), Connection(1000, 1600, 2), {Exclude(1000), Include(1000)}}), {false, false}},
  {"IncludeThenExclude",
   Join({Connection(0, 600, 1), Connection(1000, 1600, 2), {Include(0), Exclude(0)}}), {true, false}},
  {"TheLastOfThreeWins",
   Join({Connection(0, 600, 1), {Exclude(0), Include(0), Exclude(0)}}), {true}},
  // A doubled connection: the same start twice; only the second is taken out.
  {"OnlyTheTwinOfADoubledConnection",
   Join({Connection(0, 600, 1), Connection(0, 600, 1), Connection(1000, 1600, 2), {Exclude(0, 1)}}),
   {false, true, false}},
  {"TheFirstOfADoubledConnection",
   Join({Connection(0, 600, 1), Connection(0, 600, 1), {Exclude(0, 0)}}), {true, false}},
  {"AnOrdinalPastTheTwinsNamesNone",
   Join({Connection(0, 600, 1), Connection(0, 600, 1), {Exclude(0, 2)}}), {false, false}},
  {"AStartNoConnectionHasNamesNone",
   Join({Connection(0, 600, 1), {Exclude(1)}}), {false}},
  {"ANegativeOrdinalNamesNone",
   Join({Connection(0, 600, 1), {Exclude(0, -1)}}), {false}},
  // Links overlap: the log holds the later start first, the table the earlier.
  {"ConnectionsOutOfLogOrder",
   Join({Connection(500, 900, 1), Connection(0, 1000, 2), {Exclude(500)}}), {false, true}},
  {"EachConnectionItsOwnRecords",
   Join({Connection(0, 600, 1), Connection(1000, 1600, 2), Connection(2000, 2600, 3),
         {Exclude(0), Exclude(2000), Include(0)}}), {false, false, true}},
};
// clang-format on

class MarkedLog : public ::testing::TestWithParam<Case> {};

TEST_P(MarkedLog, FlagsTheRowsTheLastRecordsName) {
  const Case& c = GetParam();
  SessionTable fromEvents;
  BuildSessionTable(c.log, fromEvents);
  EXPECT_EQ(Flags(fromEvents), c.excluded);
  MemoryFileSystem fs;
  fs.Put(kLog, Records(c.log));
  const SessionTable fromFile = Rebuilt(fs);
  EXPECT_EQ(fromFile, fromEvents);
  IncrementalRebuild rebuild;
  SessionTable incremental;
  rebuild.Rebuild(fs, kLog, incremental);
  EXPECT_EQ(incremental, fromEvents);
}

INSTANTIATE_TEST_SUITE_P(Records, MarkedLog, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An older copy of the program knows no exclusion records: they make nothing,
// end nothing, count nothing, wherever they fall among a connection's events.
TEST(ExcludedConnections, ARecordInsideAConnectionChangesNothingOfIt) {
  const Events plain = {{At(0), EV_IPCP_UP, 0},
                        {At(500), EV_BYTES_RECEIVED_HIGH, 5},
                        {At(500), EV_BYTES_RECEIVED, 7},
                        {At(500), EV_CRC_ERRORS, 3},
                        {At(600), EV_IPCP_DOWN, 0}};
  SessionTable expected;
  BuildSessionTable(plain, expected);
  ASSERT_EQ(expected[0].received, JoinByteCount(5, 7));
  expected[0].excluded = true;
  for (std::size_t at = 1; at < plain.size(); ++at) {
    Events marked = plain;
    marked.insert(marked.begin() + static_cast<std::ptrdiff_t>(at), Exclude(0));
    SessionTable table;
    BuildSessionTable(marked, table);
    EXPECT_EQ(table, expected) << "record at " << at;
    // A builder that keeps no exclusions reads the log as an older copy does.
    SessionTable older;
    SessionTableBuilder builder(older);
    for (const LogEvent& e : marked) builder.Add(e);
    older[0].excluded = true;
    EXPECT_EQ(older, expected) << "record at " << at;
  }
}

TEST(ExcludedConnections, AnOpenConnectionStaysOpenAndTakesItsLaterEnd) {
  Events log = {{At(0), EV_IPCP_UP, 0}, Exclude(0)};
  SessionTable open;
  BuildSessionTable(log, open);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_FALSE(open[0].endTime);
  EXPECT_TRUE(open[0].excluded);
  log.push_back({At(900), EV_BYTES_RECEIVED, 4000});
  log.push_back({At(900), EV_IPCP_DOWN, 0});
  SessionTable ended;
  BuildSessionTable(log, ended);
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].endTime, At(900));
  EXPECT_EQ(ended[0].received, 4000);
  EXPECT_TRUE(ended[0].excluded);
}

// An exclusion appended, then a connection imported after it: Update Log, which reads
// only the log's end, agrees with a full rebuild at every step, starts moved by the
// additional connect seconds as the window moves them.
TEST(ExcludedConnections, UpdateLogAfterAnExclusionAgreesWithAFullRebuild) {
  constexpr std::int16_t kConnectSeconds = 30;
  const Events steps[] = {
      Join({Connection(0, 600, 1), Connection(1000, 1600, 2), Connection(1000, 1600, 2)}),
      {Exclude(1000, 1)},
      Connection(2000, 2600, 3),
      {Exclude(0)},
      Connection(3000, 3600, 4),
      {Include(1000, 1), Exclude(3000)},
      Join({{{At(4000), EV_IPCP_UP, 0}}, {Exclude(4000)}}),  // excluded while still up
      {{At(4600), EV_BYTES_RECEIVED, 5}, {At(4600), EV_IPCP_DOWN, 0}},
  };
  const std::vector<bool> expected[] = {{false, false, false},
                                        {false, false, true},
                                        {false, false, true, false},
                                        {true, false, true, false},
                                        {true, false, true, false, false},
                                        {true, false, false, false, true},
                                        {true, false, false, false, true, true},
                                        {true, false, false, false, true, true}};
  MemoryFileSystem fs;
  fs.Put(kLog, "");
  IncrementalRebuild rebuild;
  SessionTable table;
  int continued = 0;
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    ASSERT_EQ(fs.Contents(kLog).size() % kLogEventSize, 0u);
    fs.Put(kLog, fs.Contents(kLog) + Records(steps[i]));
    const RebuildResult result = rebuild.Rebuild(fs, kLog, table);
    continued += result.fromRow > 0;
    ComputeDurations(table, kConnectSeconds, result.fromRow);
    SessionTable full = Rebuilt(fs);
    ComputeDurations(full, kConnectSeconds);
    ASSERT_EQ(table, full) << "step " << i;
    EXPECT_EQ(Flags(table), expected[i]) << "step " << i;
  }
  EXPECT_GT(continued, 4);
}

// Links that overlap, some starting in the same second, with exclusions and
// inclusions of random connections appended between them: every Update Log gives
// the full rebuild's table.
TEST(ExcludedConnections, RandomMarksAmongOverlappingLinksGiveTheFullTable) {
  std::mt19937 random(5);
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int flagged = 0;
  for (int round = 0; round < 30; ++round) {
    MemoryFileSystem fs;
    fs.Put(kLog, "");
    IncrementalRebuild rebuild;
    SessionTable table;
    std::vector<int> starts;
    int clock = 0;
    for (int step = 0; step < 80; ++step) {
      Events add;
      if (starts.empty() || pick(3) > 0) {
        // One or two connections; a twin starts in the same second, an overlap earlier.
        const int start = clock + (pick(4) == 0 ? -300 : 60 * pick(10));
        add = Connection(start, start + 1 + pick(900), step);
        if (pick(4) == 0) add = Join({add, Connection(start, start + 1 + pick(900), step)});
        starts.push_back(start);
        clock = std::max(clock, start + 1);
      } else {
        const int start = starts[static_cast<std::size_t>(pick(static_cast<int>(starts.size())))];
        add = {pick(2) ? Exclude(start, pick(3)) : Include(start, pick(3))};
      }
      fs.Put(kLog, fs.Contents(kLog) + Records(add));
      const RebuildResult result = rebuild.Rebuild(fs, kLog, table);
      ComputeDurations(table, 30, result.fromRow);
      SessionTable full = Rebuilt(fs);
      ComputeDurations(full, 30);
      ASSERT_EQ(table, full) << "round " << round << " step " << step;
      flagged += static_cast<int>(std::count_if(table.begin(), table.end(), [](const auto& r) { return r.excluded; }));
    }
  }
  EXPECT_GT(flagged, 100);  // the marks named connections, not only nothing
}

// The guard against storing a connection twice reads the log with its exclusion
// records: an excluded connection is still stored, and is not imported again.
TEST(ExcludedConnections, TheImportStillKnowsAnExcludedConnection) {
  MemoryFileSystem fs;
  fs.Put(kLog, Records(Join({Connection(0, 600, 100), {Exclude(0)}})));
  std::optional<DateTime> lastStart;
  std::string mark;
  Events again = Connection(1, 601, 100);  // syslog stamped it a second later
  ASSERT_TRUE(DropStoredConnections(fs, kLog, again, lastStart, mark));
  EXPECT_TRUE(again.empty());
  // A new connection after the exclusion goes in; the next batch reads on from the mark.
  Events next = Connection(1000, 1600, 200);
  ASSERT_TRUE(DropStoredConnections(fs, kLog, next, lastStart, mark));
  EXPECT_EQ(next, Connection(1000, 1600, 200));
  fs.Put(kLog, fs.Contents(kLog) + Records(next) + Records({Exclude(1000)}));
  Events twice = Connection(1000, 1600, 200);
  ASSERT_TRUE(DropStoredConnections(fs, kLog, twice, lastStart, mark));
  EXPECT_TRUE(twice.empty());
  EXPECT_EQ(Flags(Rebuilt(fs)), (std::vector<bool>{true, true}));
}

}  // namespace
