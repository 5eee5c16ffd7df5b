// Byte counts beyond 31 bits, as a pppd link of several gigabytes gives them:
// stored as a high part and its bytes event, rebuilt, priced and shown exactly.
#include <gtest/gtest.h>

#include "app/core/StatusBar.h"
#include "costs/ServCost.h"
#include "output/PrintLog.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/linux/PosixFileSystem.h"
#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"
#include "support/RecordingPage.h"
#include "support/TempDir.h"
#include "types/ByteCount.h"
#include "views/LogGrid.h"
#include "views/MonthTotals.h"

namespace {

struct Case {
  std::int64_t count;
  const char* text;         // the count as the log grid and the printout show it
  std::int64_t twice;       // the sum of two such connections, at most the largest count
  const char* twiceText;    // as the sums show it
  std::int64_t priceUnits;  // at 1.00 a megabyte, in ten-thousandths
  std::size_t events;       // bytes events stored for the count
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.count; }

const Case kCases[] = {
    {0, "0", 0, "0 byte", 0, 1},
    {2147483647, "2147483647", 4294967294, "4295.0 Mb", 21474836, 1},
    {2147483648, "2147483648", 4294967296, "4295.0 Mb", 21474836, 2},
    {4294967301, "4294967301", 8589934602, "8589.9 Mb", 42949673, 2},
    {1099511627776, "1099511627776", 2199023255552, "2199023.3 Mb", 10995116278, 2},
    {1099511627781, "1099511627781", 2199023255562, "2199023.3 Mb", 10995116278, 2},
    {5000000000123, "5000000000123", 10000000000246, "10000000.0 Mb", 50000000001, 2},
    {INT64_MAX, "9223372036854775807", INT64_MAX, "9223372036854.8 Mb", 92233720368547758, 2},
};

class LargeByteCount : public ::testing::TestWithParam<Case> {
 protected:
  // Two connections that each sent and received the count, as stored in a session log and rebuilt from it.
  SessionTable Rebuilt(std::size_t* storedEvents = nullptr) {
    std::vector<LogEvent> events;
    for (int i = 0; i < 2; ++i) {
      const DateTime start = *MakeDateTime(2024, 6, 26 + i, 16, 0, 0);
      events.push_back(LogEvent{start, EV_IPCP_UP, 0});
      const std::size_t before = events.size();
      AppendByteCount(events, DateTime{start.seconds + 60}, EV_BYTES_TRANSMITTED, GetParam().count);
      if (storedEvents) *storedEvents = events.size() - before;
      AppendByteCount(events, DateTime{start.seconds + 60}, EV_BYTES_RECEIVED, GetParam().count);
      events.push_back(LogEvent{DateTime{start.seconds + 60}, EV_IPCP_DOWN, 0});
    }
    std::string bytes(events.size() * kLogEventSize, '\0');
    for (std::size_t i = 0; i < events.size(); ++i)
      EncodeLogEvent(events[i], reinterpret_cast<unsigned char*>(bytes.data()) + i * kLogEventSize);
    WriteFile(dir / kSessionLogName, bytes);
    SessionTable table;
    EXPECT_TRUE(RebuildSessionTable(fs, dir / kSessionLogName, table));
    return table;
  }
  TempDir dir;
  PosixFileSystem fs;
  FixedRegionalFormats formats{"."};
};

TEST_P(LargeByteCount, IsRebuiltExactly) {
  std::size_t stored = 0;
  const SessionTable table = Rebuilt(&stored);
  EXPECT_EQ(stored, GetParam().events);
  ASSERT_EQ(table.size(), 2u);
  for (const SessionRecord& r : table) {
    EXPECT_EQ(r.transmitted, GetParam().count);
    EXPECT_EQ(r.received, GetParam().count);
  }
}

TEST_P(LargeByteCount, LogGridAndSumsShowIt) {
  const SessionTable table = Rebuilt();
  const std::string text = GetParam().text;
  EXPECT_NE(LogGridRow(table[0], formats).find('\t' + text + '\t' + text + '\t'), std::string::npos)
      << LogGridRow(table[0], formats);
  const auto sums = SumSessions(table, 0, 1, formats);
  ASSERT_TRUE(sums);
  EXPECT_EQ(sums->transmitted, GetParam().twiceText);
  EXPECT_EQ(sums->received, GetParam().twiceText);
}

TEST_P(LargeByteCount, MonthTotalsAddItUp) {
  const auto months = GroupMonths(Rebuilt(), Money{});
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months[0].transmitted, GetParam().twice);
  EXPECT_EQ(months[0].received, GetParam().twice);
}

TEST_P(LargeByteCount, PrintoutShowsIt) {
  const SessionTable table = Rebuilt();
  RecordingPage page;
  PagePrinter printer{page};
  StatusBar statusBar;
  PrintLog(printer, table, 0, 1, statusBar, formats);
  int shown = 0;
  for (const PageOp& op : page.Only(PageOp::Text)) shown += op.text == std::string(" ") + GetParam().text;
  EXPECT_EQ(shown, 4);  // sent and received of both connections
}

TEST_P(LargeByteCount, IsPricedByTheMegabyte) {
  CostSettings settings;
  settings.servMegabyteCharge = Money{10000};
  const auto cost = CalcServCost(settings, 60, GetParam().count, 0);
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->units, GetParam().priceUnits);
}

INSTANTIATE_TEST_SUITE_P(Counts, LargeByteCount, ::testing::ValuesIn(kCases));

}  // namespace
