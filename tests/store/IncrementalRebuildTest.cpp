#include "store/IncrementalRebuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "costs/SessionCosts.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/linux/PosixFileSystem.h"
#include "store/Durations.h"
#include "store/EventFile.h"
#include "store/StartOrder.h"
#include "support/MemoryFileSystem.h"
#include "support/TempDir.h"
#include "types/EventCodes.h"
#include "views/LogGrid.h"

namespace {

const std::string kLog = "/data/SesLog.log";
constexpr std::int16_t kConnectSeconds = 30;

CostSettings Tariff() {
  CostSettings s;
  s.commCostsOn = s.servCostsOn = true;
  s.commConnectCharge = Money{1200};
  s.commRates = {Money{0}, Money{1000}, Money{2500}, Money{500}};
  s.commRateZones.codes.fill(2);
  s.servMinuteCharge = {Money{167}, "0.0167"};
  s.servMegabyteCharge = Money{2000};
  return s;
}

// Records of every kind the rebuild knows (high parts of byte counts too), in a random
// order that often makes whole connections, with now and then a date-time that is
// none or an error count beyond 16 bits.
std::string RandomLog(std::mt19937& random, std::size_t events) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int codes[] = {EV_IPCP_UP,
                       EV_IPCP_DOWN,
                       EV_IPCP_STARTED,
                       EV_LOG_OPENED + DIALECT2_OFFSET,
                       EV_IPCP_STARTED + DIALECT2_OFFSET,
                       EV_LOG_CLOSED,
                       EV_LOG_CLOSED + DIALECT2_OFFSET,
                       EV_BYTES_RECEIVED,
                       EV_BYTES_TRANSMITTED + DIALECT2_OFFSET,
                       EV_CRC_ERRORS,
                       EV_INCOMPLETE_PACKETS + DIALECT2_OFFSET,
                       EV_LCP_UP,
                       0};
  std::string log;
  DateTime t = *MakeDateTime(1998, 3, 1, 10, 0, 0);
  for (std::size_t i = 0; i < events; ++i) {
    t.seconds += pick(4000);
    const int code = codes[pick(static_cast<int>(std::size(codes)))];
    const std::int32_t value = pick(50) == 0 ? 70000 : pick(100000);
    unsigned char record[kLogEventSize];
    EncodeLogEvent(LogEvent{t, static_cast<std::int16_t>(code), value}, record);
    if (pick(40) == 0) record[7] = 0x7f, record[6] = 0xf8;  // NaN
    log.append(reinterpret_cast<const char*>(record), kLogEventSize);
  }
  return log;
}

// The table as a full refresh leaves it.
SessionTable FullTable(FileSystem& fs, bool& built) {
  SessionTable table;
  RebuildSessionTable(fs, kLog, table, &built);
  ComputeDurations(table, kConnectSeconds);
  CalcSessionCosts(table, Tariff());
  return table;
}

// What the user sees of a table: every grid row's texts and the sums of all rows.
std::string Shown(const SessionTable& table) {
  const FixedRegionalFormats formats;
  std::string texts;
  for (const SessionRecord& r : table) texts += LogGridRow(r, formats) + '\n';
  const auto sums = SumSessions(table, 0, static_cast<std::int64_t>(table.size()) - 1, formats);
  if (sums)
    texts += sums->transmitted + '|' + sums->received + '|' + sums->duration + '|' + sums->span + '|' +
             sums->commCosts + '|' + sums->servCosts;
  return texts;
}

TEST(IncrementalRebuild, GrowingLogCutAtRandomPointsGivesTheFullTable) {
  std::mt19937 random(11);
  int continued = 0;
  for (int round = 0; round < 60; ++round) {
    const std::string log = RandomLog(random, 1 + random() % 3000);
    MemoryFileSystem fs;
    FileError error = FileError::None;
    fs.Put(kLog, "");
    auto writer = fs.OpenWrite(kLog, error);
    ASSERT_TRUE(writer);
    fs.readSizes = {std::size_t{1} + random() % 5000};
    IncrementalRebuild rebuild;
    SessionTable table;
    std::size_t written = 0;
    while (written < log.size()) {
      // Any byte boundary, so records are torn and made whole again.
      const std::size_t cut = std::min(log.size(), written + 1 + random() % 9000);
      ASSERT_EQ(writer->WriteAt(written, log.data() + written, cut - written), FileError::None);
      written = cut;
      const RebuildResult result = rebuild.Rebuild(fs, kLog, table);
      ComputeDurations(table, kConnectSeconds, result.fromRow);
      CalcSessionCosts(table, Tariff(), result.fromRow);
      continued += result.fromRow > 0;
      bool built = true;
      const SessionTable full = FullTable(fs, built);
      ASSERT_EQ(table, full) << "round " << round << " at byte " << written;
      ASSERT_EQ(result.built, built) << "round " << round << " at byte " << written;
      ASSERT_EQ(Shown(table), Shown(full));
    }
  }
  EXPECT_GT(continued, 300);  // most rebuilds went on from the last row
}

// One connection of the log: started, bytes counted, ended.
std::string Connection(int hour) {
  std::string bytes;
  const DateTime start = *MakeDateTime(1998, 3, 1, hour, 0, 0);
  const LogEvent events[] = {{start, EV_IPCP_UP, 0},
                             {DateTime{start.seconds + 60}, EV_BYTES_RECEIVED, 1000 * hour},
                             {DateTime{start.seconds + 600}, EV_IPCP_DOWN, 0}};
  for (const LogEvent& e : events) {
    unsigned char record[kLogEventSize];
    EncodeLogEvent(e, record);
    bytes.append(reinterpret_cast<const char*>(record), kLogEventSize);
  }
  return bytes;
}

// Connections of two or three links that overlap, each written when it ends, as the
// import writes them: the log is out of the order they began. Some begin in the same
// second on two links.
std::string OverlappingLinksLog(std::mt19937& random, int connections) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  struct Span {
    std::int64_t start, end;
  };
  std::vector<Span> spans;
  const std::int64_t base = MakeDateTime(1998, 3, 1, 10, 0, 0)->seconds;
  std::vector<std::int64_t> free(2 + pick(2), base);
  for (int i = 0; i < connections; ++i) {
    std::int64_t& link = free[static_cast<std::size_t>(pick(static_cast<int>(free.size())))];
    const std::int64_t start = std::max(link, base + 600 * (i / 3)) + pick(3) * 600;
    link = start + 1 + pick(pick(4) == 0 ? 20000 : 1500);
    spans.push_back({start, link});
  }
  std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.end < b.end; });
  std::string log;
  int bytes = 0;
  for (const Span& c : spans) {
    const LogEvent events[] = {{DateTime{c.start}, EV_IPCP_UP, 0},
                               {DateTime{c.end}, EV_BYTES_RECEIVED, ++bytes * 1000},
                               {DateTime{c.end}, EV_IPCP_DOWN, 0}};
    for (const LogEvent& e : events) {
      unsigned char record[kLogEventSize];
      EncodeLogEvent(e, record);
      log.append(reinterpret_cast<const char*>(record), kLogEventSize);
    }
  }
  return log;
}

// The same, but now and then a connection is taken for gone three seconds after its
// start and stored so, and its rest is stored when it ends, naming its row, as the pppd
// import does when a link outlives the others in silence. Gives the connections as
// they really were (start, end, received bytes).
std::string LogWithRests(std::mt19937& random, int connections,
                         std::multiset<std::tuple<std::int64_t, std::int64_t, int>>& real) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::int64_t base = MakeDateTime(1998, 3, 1, 10, 0, 0)->seconds;
  std::vector<std::int64_t> free(2 + pick(2), base);
  std::vector<std::pair<std::int64_t, std::vector<LogEvent>>> writes;  // when, what
  for (int i = 0; i < connections; ++i) {
    std::int64_t& link = free[static_cast<std::size_t>(pick(static_cast<int>(free.size())))];
    const std::int64_t start = std::max(link, base + 600 * (i / 3)) + pick(3) * 600;
    link = start + 4 + pick(pick(4) == 0 ? 20000 : 1500);
    const int bytes = (i + 1) * 1000;
    real.insert({start, link, bytes});
    const DateTime from{start}, to{link};
    if (pick(3) == 0) {
      const DateTime gone{start + 3};
      writes.push_back({gone.seconds, {{from, EV_IPCP_UP, 0}, {gone, EV_IPCP_DOWN, 0}}});
      writes.push_back({link,
                        {{gone, EV_IPCP_UP, 0},
                         {from, EV_CONNECTION_CONTINUED, 0},
                         {to, EV_BYTES_RECEIVED, bytes},
                         {to, EV_IPCP_DOWN, 0}}});
    } else {
      writes.push_back({link, {{from, EV_IPCP_UP, 0}, {to, EV_BYTES_RECEIVED, bytes}, {to, EV_IPCP_DOWN, 0}}});
    }
  }
  std::stable_sort(writes.begin(), writes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string log;
  for (const auto& [when, events] : writes)
    for (const LogEvent& e : events) {
      unsigned char record[kLogEventSize];
      EncodeLogEvent(e, record);
      log.append(reinterpret_cast<const char*>(record), kLogEventSize);
    }
  return log;
}

// How often Update Log went on from the log's last connection, and how often that put
// a new connection before others.
struct Steps {
  int continued = 0, moved = 0;
};

// Writes the log a few records at a time, as imports do, and checks after each step
// that Update Log gives what a full refresh gives, in start order.
void GrowInSteps(const std::string& log, std::mt19937& random, Steps& steps) {
  MemoryFileSystem fs;
  FileError error = FileError::None;
  fs.Put(kLog, "");
  auto writer = fs.OpenWrite(kLog, error);
  ASSERT_TRUE(writer);
  IncrementalRebuild rebuild;
  SessionTable table;
  std::size_t written = 0;
  while (written < log.size()) {
    const std::size_t cut = std::min(log.size(), written + 1 + random() % (8 * kLogEventSize));
    ASSERT_EQ(writer->WriteAt(written, log.data() + written, cut - written), FileError::None);
    written = cut;
    const std::size_t rowsBefore = table.size();
    const RebuildResult result = rebuild.Rebuild(fs, kLog, table);
    ComputeDurations(table, kConnectSeconds, result.fromRow);
    CalcSessionCosts(table, Tariff(), result.fromRow);
    steps.continued += result.fromRow > 0;
    steps.moved += result.fromRow > 0 && result.fromRow + 1 < rowsBefore;
    bool built = true;
    const SessionTable full = FullTable(fs, built);
    ASSERT_EQ(table, full) << "at byte " << written;
    ASSERT_TRUE(std::is_sorted(table.begin(), table.end(), ByStart{}));
    ASSERT_EQ(Shown(table), Shown(full));
  }
}

TEST(IncrementalRebuild, RestsOfConnectionsJoinTheirRowsAtEveryStep) {
  std::mt19937 random(31);
  Steps steps;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    std::multiset<std::tuple<std::int64_t, std::int64_t, int>> real;
    const std::string log = LogWithRests(random, 1 + static_cast<int>(random() % 200), real);
    GrowInSteps(log, random, steps);
    if (HasFatalFailure()) return;
    MemoryFileSystem fs;
    fs.Put(kLog, log);
    SessionTable rows;
    RebuildSessionTable(fs, kLog, rows);
    std::multiset<std::tuple<std::int64_t, std::int64_t, int>> built;
    for (const SessionRecord& r : rows)
      built.insert({r.startTime->seconds, r.endTime->seconds, static_cast<int>(r.received)});
    ASSERT_EQ(built, real);
  }
}

// Update Log as the links come and go: every rebuild, which now and then ends on a
// connection still up, gives the full table in the order the connections began.
TEST(IncrementalRebuild, OverlappingLinksGiveTheFullTableInStartOrder) {
  std::mt19937 random(23);
  Steps steps;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    GrowInSteps(OverlappingLinksLog(random, 1 + static_cast<int>(random() % 300)), random, steps);
    if (HasFatalFailure()) return;
  }
  const int continued = steps.continued, moved = steps.moved;
  EXPECT_GT(continued, 1000);  // most rebuilds went on from the last connection
  EXPECT_GT(moved, 100);       // and many of them put a new one before others
}

// ppp0 connects at 3:00 and 7:00 while ppp1 holds longer ones, so each lands among
// the rows; the rows after it are made anew with it, those before it are kept.
TEST(IncrementalRebuild, AnEarlierConnectionLandsInItsPlace) {
  MemoryFileSystem fs;
  fs.Put(kLog, Connection(1) + Connection(5) + Connection(9));
  IncrementalRebuild rebuild;
  SessionTable table;
  const RebuildResult first = rebuild.Rebuild(fs, kLog, table);
  ComputeDurations(table, kConnectSeconds, first.fromRow);
  CalcSessionCosts(table, Tariff(), first.fromRow);
  const struct {
    int hour;
    std::size_t fromRow;  // the first row made anew: where the new one lands or the log's last was
    std::size_t at;       // where the new one lands
  } steps[] = {{3, 1, 1}, {7, 1, 3}, {11, 3, 5}, {0, 0, 0}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.hour);
    const std::string more = Connection(step.hour);
    FileError error = FileError::None;
    auto file = fs.OpenWrite(kLog, error);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->WriteAt(fs.Contents(kLog).size(), more.data(), more.size()), FileError::None);
    const RebuildResult result = rebuild.Rebuild(fs, kLog, table);
    EXPECT_EQ(result.fromRow, step.fromRow);
    ComputeDurations(table, kConnectSeconds, result.fromRow);
    CalcSessionCosts(table, Tariff(), result.fromRow);
    bool built = true;
    ASSERT_EQ(table, FullTable(fs, built));
    EXPECT_EQ(table.at(step.at).received, 1000 * step.hour);
  }
}

// A log that did not only grow is read in full, on a real disk with real file identities.
struct Change {
  const char* name;
  // The log after the first rebuild, from the log before.
  std::string (*after)(const std::string& before);
  bool replace;  // written as a new file under the same name
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

const Change kChanges[] = {
    {"Grew", [](const std::string& b) { return b + Connection(20); }, false},
    {"Shrank", [](const std::string& b) { return b.substr(0, b.size() - 2 * kLogEventSize); }, false},
    {"ShrankThenGrewLonger",
     [](const std::string& b) { return b.substr(0, b.size() - kLogEventSize) + Connection(21) + Connection(22); },
     false},
    {"ReplacedByALongerLog", [](const std::string& b) { return Connection(5) + b; }, true},
    {"ReplacedByTheSameBytesAndMore", [](const std::string& b) { return b + Connection(20); }, true},
    {"LastRecordChangedInPlace", [](const std::string& b) { return b.substr(0, b.size() - 1) + '\x41'; }, false},
};

class IncrementalRebuildChanges : public ::testing::TestWithParam<Change> {};

TEST_P(IncrementalRebuildChanges, GiveTheFullTable) {
  TempDir dir;
  PosixFileSystem fs;
  const std::string path = dir / "SesLog.log";
  std::string before;
  for (int hour = 1; hour < 12; ++hour) before += Connection(hour);
  WriteFile(path, before);
  IncrementalRebuild rebuild;
  SessionTable table;
  rebuild.Rebuild(fs, path, table);
  ComputeDurations(table, kConnectSeconds);
  const std::string after = GetParam().after(before);
  if (GetParam().replace) {
    WriteFile(path + ".new", after);
    ASSERT_EQ(fs.Rename(path + ".new", path), FileError::None);
  } else {
    FileError error = FileError::None;
    auto file = fs.OpenWrite(path, error);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Truncate(0), FileError::None);
    ASSERT_EQ(file->WriteAt(0, after.data(), after.size()), FileError::None);
  }
  const RebuildResult result = rebuild.Rebuild(fs, path, table);
  ComputeDurations(table, kConnectSeconds, result.fromRow);
  SessionTable full;
  RebuildSessionTable(fs, path, full);
  ComputeDurations(full, kConnectSeconds);
  EXPECT_EQ(table, full);
  EXPECT_EQ(result.fromRow > 0, std::string(GetParam().name) == "Grew");
}

INSTANTIATE_TEST_SUITE_P(Logs, IncrementalRebuildChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
