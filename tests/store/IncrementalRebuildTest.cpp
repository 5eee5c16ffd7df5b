#include "store/IncrementalRebuild.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "costs/SessionCosts.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/linux/PosixFileSystem.h"
#include "store/Durations.h"
#include "store/EventFile.h"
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
