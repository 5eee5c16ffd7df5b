#include "store/StartOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"
#include "support/AppendConnection.h"
#include "support/MemoryFileSystem.h"

namespace {

const std::string kLog = "/data/SesLog.log";

// Minutes after 1998-03-01 10:00.
DateTime At(int minutes) { return DateTime{MakeDateTime(1998, 3, 1, 10, 0, 0)->seconds + minutes * 60}; }

// One connection as the log holds it: its start, its length and a byte count that tells it apart.
struct Written {
  int start;
  int minutes;  // no end written when negative: the connection is still up
  int sent;
};

// Appends the connections in the order given, as the import writes them.
void WriteLog(MemoryFileSystem& fs, const std::vector<Written>& connections) {
  for (const Written& c : connections) {
    if (c.minutes >= 0) {
      ASSERT_EQ(AppendConnection(fs, kLog, At(c.start), c.minutes * 60, c.sent, 0), FileError::None);
      continue;
    }
    FileError error = FileError::None;
    auto out = EventAppender::Open(fs, kLog, error);
    ASSERT_TRUE(out);
    out->Append(LogEvent{At(c.start), EV_IPCP_UP, 0});
    ASSERT_EQ(out->Commit(), FileError::None);
  }
}

// The rows by the bytes that tell them apart; a row without a start is "-".
std::vector<std::string> Rows(const SessionTable& table) {
  std::vector<std::string> rows;
  for (const SessionRecord& r : table)
    rows.push_back(r.startTime ? std::to_string(r.transmitted) : "-" + std::to_string(r.transmitted));
  return rows;
}

struct OrderCase {
  const char* name;
  std::vector<Written> written;
  std::vector<std::string> rows;
};

// clang-format off
const OrderCase kOrderCases[] = {
    {"in order stays as written", {{0, 10, 1}, {20, 5, 2}, {40, 1, 3}}, {"1", "2", "3"}},
    // ppp0 is up 10:00-11:00; ppp1 connects twice meanwhile, and both end first.
    {"a long connection written after two short ones", {{5, 15, 2}, {30, 10, 3}, {0, 60, 1}, {90, 5, 4}},
     {"1", "2", "3", "4"}},
    {"three links", {{10, 5, 3}, {5, 20, 2}, {0, 40, 1}, {35, 20, 5}, {30, 30, 4}}, {"1", "2", "3", "4", "5"}},
    {"the same start keeps the order written", {{10, 5, 1}, {0, 30, 3}, {10, 1, 2}}, {"3", "1", "2"}},
    {"a connection still up takes the place of its start", {{5, 15, 2}, {0, -1, 0}}, {"0", "2"}},
};
// clang-format on

TEST(StartOrder, RebuildListsConnectionsInTheOrderTheyBegan) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem fs;
    WriteLog(fs, c.written);
    SessionTable streamed;
    ASSERT_TRUE(RebuildSessionTable(fs, kLog, streamed));
    EXPECT_EQ(Rows(streamed), c.rows);
    std::vector<LogEvent> events;
    ASSERT_TRUE(ReadEventFile(fs, kLog, events));
    SessionTable built;
    BuildSessionTable(events, built);
    EXPECT_EQ(built, streamed);
  }
}

TEST(StartOrder, AConnectionBegunBeforeTheLogStaysFirst) {
  MemoryFileSystem fs;
  {
    // The log begins with the end of a connection whose start it does not hold.
    FileError error = FileError::None;
    auto out = EventAppender::Open(fs, kLog, error);
    ASSERT_TRUE(out);
    out->Append(LogEvent{At(50), static_cast<std::int16_t>(EV_BYTES_TRANSMITTED + DIALECT2_OFFSET), 9});
    out->Append(LogEvent{At(50), static_cast<std::int16_t>(EV_LOG_CLOSED + DIALECT2_OFFSET), 0});
    ASSERT_EQ(out->Commit(), FileError::None);
  }
  WriteLog(fs, {{30, 10, 2}, {-20, 30, 1}});
  SessionTable table;
  ASSERT_TRUE(RebuildSessionTable(fs, kLog, table));
  EXPECT_EQ(Rows(table), (std::vector<std::string>{"-9", "1", "2"}));
}

TEST(StartOrder, OrderByStartMergesNewRowsIntoOrderedOnes) {
  const auto row = [](std::optional<int> start, std::int64_t tag) {
    SessionRecord r;
    if (start) r.startTime = At(*start);
    r.transmitted = tag;
    return r;
  };
  // clang-format off
  const struct {
    const char* name;
    SessionTable rows;
    std::size_t sorted;
    std::vector<std::string> expected;
  } cases[] = {
      {"new rows after the old", {row(0, 1), row(5, 2), row(6, 3)}, 2, {"1", "2", "3"}},
      {"a new row among the old", {row(0, 1), row(9, 3), row(5, 2)}, 2, {"1", "2", "3"}},
      {"new rows out of order among themselves", {row(0, 1), row(9, 4), row(5, 3), row(2, 2)}, 1,
       {"1", "2", "3", "4"}},
      {"an old row of the same start stays before a new one", {row(5, 1), row(5, 2), row(1, 0)}, 1, {"0", "1", "2"}},
      {"no start first", {row(3, 2), row(std::nullopt, 1)}, 0, {"-1", "2"}},
      {"nothing new", {row(0, 1), row(5, 2)}, 2, {"1", "2"}},
  };
  // clang-format on
  for (auto c : cases) {
    SCOPED_TRACE(c.name);
    OrderByStart(c.rows, c.sorted);
    EXPECT_EQ(Rows(c.rows), c.expected);
  }
}

}  // namespace
