/*
 * Checks how session lengths are worked out from start and end times. ComputeDurations moves the
 * start back by the additional seconds and fills the length from the moved start to the end, as
 * seconds and as text. A length that is negative or does not fit 32 bits becomes zero. The cases
 * give times relative to one fixed start, so their numbers read as plain seconds.
 */
#include "store/Durations.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

const DateTime kStart = *MakeDateTime(1998, 3, 1, 10, 0, 0);
DateTime At(std::int64_t seconds) { return DateTime{kStart.seconds + seconds}; }

// An empty movedStart or length means that the record must have none afterwards.
struct Case {
  const char* name;
  std::optional<std::int64_t> start, end;  // seconds after kStart
  std::int16_t additional;
  std::optional<std::int64_t> movedStart;
  std::optional<std::string> length;
  std::int32_t seconds;
};

// GoogleTest calls this to show a failing case by name instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

// With 30 additional seconds the start moves to -30, and 3725 + 30 = 3755 seconds is 1:02:35. The
// limit applies after the move: the largest 32-bit length plus one second gives 0:00:00.
const Case kCases[] = {
    {"HoursMinutesSeconds", 0, 3725, 0, 0, "1:02:05", 3725},
    {"AdditionalSecondsMoveTheStart", 0, 3725, 30, -30, "1:02:35", 3755},
    {"Zero", 0, 0, 0, 0, "0:00:00", 0},
    {"NegativeLengthIsZero", 100, 40, 0, 100, "0:00:00", 0},
    {"NegativeAfterTheMoveIsNotNegative", 0, 0, -20, 20, "0:00:00", 0},
    {"HoursAreNotPadded", 0, 100 * 3600, 0, 0, "100:00:00", 360000},
    {"NoEndMovesTheStartOnly", 0, std::nullopt, 45, -45, std::nullopt, 0},
    {"NoStartLeavesTheRecord", std::nullopt, 3600, 45, std::nullopt, std::nullopt, 0},
    {"Largest32BitLength", 0, kMax32, 0, 0, "596523:14:07", std::numeric_limits<std::int32_t>::max()},
    {"Beyond32BitLength", 0, kMax32 + 1, 0, 0, "0:00:00", 0},
    {"Beyond32BitAfterTheMove", 0, kMax32, 1, -1, "0:00:00", 0},
};

class ComputeDurationsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ComputeDurationsTest, FillsLengthAndMovesStart) {
  const Case& c = GetParam();
  SessionRecord r;
  if (c.start) r.startTime = At(*c.start);
  if (c.end) r.endTime = At(*c.end);
  r.received = 77;
  // The empty record in front must come through untouched, and the 77 shows that an unrelated
  // field is left alone.
  SessionTable table{SessionRecord{}, r};
  ComputeDurations(table, c.additional);

  const SessionRecord& out = table[1];
  EXPECT_EQ(out.startTime, c.movedStart ? std::optional(At(*c.movedStart)) : std::nullopt);
  EXPECT_EQ(out.endTime, r.endTime);
  EXPECT_EQ(LengthText(out), c.length);
  EXPECT_EQ(out.lengthSeconds, c.seconds);
  EXPECT_EQ(out.received, 77);
  EXPECT_EQ(table[0], SessionRecord{});
}

INSTANTIATE_TEST_SUITE_P(Records, ComputeDurationsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeDurations, EveryRecordFromTheFirstToTheLast) {
  SessionTable table(4);
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i].startTime = At(static_cast<std::int64_t>(i) * 1000);
    table[i].endTime = At(static_cast<std::int64_t>(i) * 1000 + 61 * static_cast<std::int64_t>(i + 1));
  }
  ComputeDurations(table, 10);
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].startTime->seconds, At(static_cast<std::int64_t>(i) * 1000 - 10).seconds);
    EXPECT_EQ(table[i].lengthSeconds, 61 * static_cast<std::int32_t>(i + 1) + 10);
  }
  // The last record has 61 * 4 + 10 = 254 seconds, which is 4:14.
  EXPECT_EQ(LengthText(table[3]), "0:04:14");
}

TEST(FormatLength, Table) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0:00:00"},    {59, "0:00:59"},     {60, "0:01:00"},      {3599, "0:59:59"},    {3600, "1:00:00"},
      {3725, "1:02:05"}, {36000, "10:00:00"}, {359999, "99:59:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatLength(seconds), text) << seconds;
}

}  // namespace
