/*
 * Runs one list of event sequences through both ways of making a session table. BuildSessionTable
 * gets the events in memory and is compared with the records written out in kCases.
 * RebuildSessionTable reads the same events from a file and is compared with what
 * BuildSessionTable made, so its result is only as well founded as the first test. Both must also
 * report the same flag for values that could not be stored. A separate test covers a log that does
 * not exist.
 */
#include "store/SessionTableBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <sstream>

#include "platform/linux/PosixFileSystem.h"
#include "store/Durations.h"
#include "support/TempDir.h"

namespace {

// Times are seconds after 1998-03-01 10:00:00.
DateTime At(int seconds) { return DateTime{MakeDateTime(1998, 3, 1, 10, 0, 0)->seconds + seconds}; }

// One event in short form; both tests turn it into a LogEvent with At(second).
struct Ev {
  int second;
  std::int16_t code;
  // The same number is read differently by code: -1 stays -1 as a plain byte count, but as a high
  // part followed by a low part of -1 it stands for 32 set bits above 31 set bits, which is
  // INT64_MAX.
  std::int32_t value = 0;
};

// The part of a SessionRecord that events can change, in the order that keeps the cases short.
// Trailing members may be left out and then mean zero, or no such time.
struct Rec {
  // Empty means that the log held no such event, which differs from 0, the base time itself.
  std::optional<int> start, end;
  std::int64_t received = 0, transmitted = 0;
  std::array<std::int16_t, 7> errors{};  // CRC, timeout, alignment, overrun, framing, buffer overrun, incomplete
};

SessionRecord ToRecord(const Rec& r) {
  // Length and costs are left at their defaults, so comparing with this record also demands that
  // the builder does not fill them in.
  SessionRecord s;
  if (r.start) s.startTime = At(*r.start);
  if (r.end) s.endTime = At(*r.end);
  s.received = r.received;
  s.transmitted = r.transmitted;
  s.crcErrors = r.errors[0];
  s.timeoutErrors = r.errors[1];
  s.alignmentErrors = r.errors[2];
  s.overrunErrors = r.errors[3];
  s.framingErrors = r.errors[4];
  s.bufferOverrunErrors = r.errors[5];
  s.incompletePackets = r.errors[6];
  return s;
}

// A sequence of events with the rows it must give. Even no events give one row, which is why
// "Empty" expects a blank Rec and not an empty list.
struct Case {
  const char* name;
  std::vector<Ev> events;
  std::vector<Rec> expected;
  // False when an error counter did not fit 16 bits. The rest of the table must still come out:
  // after 5, a 32768 is refused and the 5 stays, while -32768 is just in range and is stored.
  bool ok = true;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Gives a failure message that can be read field by field. It is no substitute for ==, as costs
// are reduced to one word here.
std::string Describe(const SessionRecord& r) {
  std::ostringstream s;
  const auto time = [](const std::optional<DateTime>& t) { return t ? FormatIsoDateTime(*t) : "-"; };
  // FormatLength is called only for a record that HasLength accepts; the raw seconds are written
  // in either case.
  s << time(r.startTime) << " .. " << time(r.endTime) << " rx " << r.received << " tx " << r.transmitted << " err "
    << r.crcErrors << ',' << r.timeoutErrors << ',' << r.alignmentErrors << ',' << r.overrunErrors << ','
    << r.framingErrors << ',' << r.bufferOverrunErrors << ',' << r.incompletePackets << " len " << r.lengthSeconds
    << (HasLength(r) ? " " + FormatLength(r.lengthSeconds) : "") << (r.commCost || r.servCost ? " costs" : "");
  return s.str();
}

constexpr int kMinute = 60;  // one minute

// Codes of the second dialect lie 256 above those of the first, so 2 and 258 both end a
// connection, even one begun in the other dialect. A start uses the current record if that has
// neither start nor end: counters that come first share it, whereas an end that comes first pushes
// the start into a new record. A start that cuts off an open connection gives the old one an end
// equal to its start. Code 13 cuts off but 11 is ignored while open; in the second dialect 257
// cuts off and 269 is ignored. The value 512 in a high part is 512 * 2^31 = 2^40.
const Case kCases[] = {
    {"Empty", {}, {Rec{}}},
    {"D1FullConnectionEndsAtTheLastEnd",
     {{0, 13}, {5, 11}, {30 * kMinute, 12}, {30 * kMinute + 1, 101, 5000}, {30 * kMinute + 2, 2}},
     {Rec{0, 30 * kMinute + 2, 5000}}},
    {"D1StartedWhileOpenCutsOffWithLengthZero",
     {{0, 13}, {5 * kMinute, 13}, {20 * kMinute, 12}},
     {Rec{0, 0}, Rec{5 * kMinute, 20 * kMinute}}},
    {"D1StartedAfterLayerUpCutsOff",
     {{0, 11}, {2 * kMinute, 13}, {9 * kMinute, 12}},
     {Rec{0, 0}, Rec{2 * kMinute, 9 * kMinute}}},
    {"D1LayerUpWhileOpenIsIgnored", {{0, 11}, {2 * kMinute, 11}}, {Rec{0, std::nullopt}}},
    {"D1TwoConnections",
     {{0, 11}, {kMinute, 12}, {kMinute + 1, 102, 10}, {2 * kMinute, 11}, {3 * kMinute, 12}, {3 * kMinute + 1, 102, 20}},
     {Rec{0, kMinute, 0, 10}, Rec{2 * kMinute, 3 * kMinute, 0, 20}}},
    {"D1OtherCodesPlayNoPart",
     {{0, 1}, {1, 5}, {2, 21}, {3, 22}, {4, 103, 9}, {5, 104, 9}, {6, 201, 9}, {7, 202, 9}, {8, 203, 9}, {9, 0}},
     {Rec{}}},
    {"D2FullConnection", {{0, 269}, {30 * kMinute, 268}, {60 * kMinute, 258}}, {Rec{0, 60 * kMinute}}},
    {"D2LayerDownAndUpChangeNothing",
     {{0, 269}, {kMinute, 268}, {2 * kMinute, 267}, {3 * kMinute, 258}},
     {Rec{0, 3 * kMinute}}},
    {"D2LogOpenedWhileOpenCutsOff",
     {{0, 257}, {5 * kMinute, 257}, {20 * kMinute, 258}},
     {Rec{0, 0}, Rec{5 * kMinute, 20 * kMinute}}},
    {"D2StartedWhileOpenIsIgnored", {{0, 257}, {kMinute, 269}, {9 * kMinute, 258}}, {Rec{0, 9 * kMinute}}},
    {"D2LogOpenedAfterStartedCutsOff",
     {{0, 269}, {kMinute, 257}, {9 * kMinute, 258}},
     {Rec{0, 0}, Rec{kMinute, 9 * kMinute}}},
    {"D2Counters",
     {{0, 269},
      {kMinute, 357, 640},
      {kMinute, 358, 750},
      {kMinute, 377, 1},
      {kMinute, 378, 2},
      {kMinute, 379, 3},
      {kMinute, 380, 4},
      {kMinute, 381, 5},
      {kMinute, 382, 6},
      {kMinute, 383, 7},
      {2 * kMinute, 258}},
     {Rec{0, 2 * kMinute, 640, 750, {1, 2, 3, 4, 5, 6, 7}}}},
    {"D2OtherCodesPlayNoPart",
     {{0, 261}, {1, 277}, {2, 278}, {3, 359, 9}, {4, 360, 9}, {5, 457, 9}, {6, 458, 9}, {7, 459, 9}},
     {Rec{}}},
    {"D1Counters",
     {{0, 13}, {1, 121, 11}, {1, 122, 12}, {1, 123, 13}, {1, 124, 14}, {1, 125, 15}, {1, 126, 16}, {1, 127, 17}},
     {Rec{0, std::nullopt, 0, 0, {11, 12, 13, 14, 15, 16, 17}}}},
    {"DialectsMixInOneFile",
     {{0, 13}, {kMinute, 358, 3}, {2 * kMinute, 258}, {3 * kMinute, 269}, {4 * kMinute, 12}},
     {Rec{0, 2 * kMinute, 0, 3}, Rec{3 * kMinute, 4 * kMinute}}},
    {"LogEndsWhileOpen",
     {{0, 11}, {kMinute, 12}, {2 * kMinute, 13}, {3 * kMinute, 101, 8}},
     {Rec{0, kMinute}, Rec{2 * kMinute, std::nullopt, 8}}},
    {"EndWithoutOpenConnectionMovesTheEnd",
     {{0, 11}, {kMinute, 12}, {5 * kMinute, 2}, {6 * kMinute, 258}},
     {Rec{0, 6 * kMinute}}},
    {"CountersAfterTheEndLandInTheEndedConnectionAndOverwrite",
     {{0, 11},
      {kMinute, 101, 5},
      {2 * kMinute, 12},
      {2 * kMinute, 101, 6},
      {2 * kMinute, 121, 3},
      {2 * kMinute, 121, 4},
      {3 * kMinute, 11}},
     {Rec{0, 2 * kMinute, 6, 0, {4}}, Rec{3 * kMinute, std::nullopt}}},
    {"EndFirstGoesIntoRecordZero",
     {{0, 2}, {kMinute, 13}, {5 * kMinute, 12}},
     {Rec{std::nullopt, 0}, Rec{kMinute, 5 * kMinute}}},
    {"CountersFirstShareRecordZeroWithTheFirstStart",
     {{0, 101, 7}, {0, 125, 2}, {kMinute, 13}, {5 * kMinute, 12}},
     {Rec{kMinute, 5 * kMinute, 7, 0, {0, 0, 0, 0, 2}}}},
    {"EndAndCountersFirst",
     {{0, 102, 9}, {1, 12}, {kMinute, 269}, {5 * kMinute, 258}},
     {Rec{std::nullopt, 1, 0, 9}, Rec{kMinute, 5 * kMinute}}},
    {"ByteCountersAreStoredAsTheyCome",
     {{0, 11}, {1, 101, -1}, {1, 102, 2147483647}, {2, 12}},
     {Rec{0, 2, -1, 2147483647}}},
    {"ErrorCounterBeyond16BitsIsNotStored",
     {{0, 11}, {1, 101, 100}, {1, 121, 40000}, {1, 122, 32767}, {2, 12}},
     {Rec{0, 2, 100, 0, {0, 32767}}},
     false},
    {"ErrorCounterBeyond16BitsKeepsTheEarlierValue",
     {{0, 269}, {1, 377, 5}, {1, 377, 32768}, {1, 383, -32768}, {1, 383, -32769}, {2, 258}},
     {Rec{0, 2, 0, 0, {5, 0, 0, 0, 0, 0, -32768}}},
     false},
    // A count beyond 31 bits: a high part (bits 31 and up, unsigned) right before its bytes event.
    {"HighPartJoinsTheReceivedBytesAfterIt",
     {{0, 11}, {1, 111, 512}, {1, 101, 5}, {2, 12}},
     {Rec{0, 2, (std::int64_t{1} << 40) + 5}}},
    {"HighPartJoinsTheTransmittedBytesAfterIt",
     {{0, 11}, {1, 112, 1}, {1, 102, 0}, {1, 101, 7}, {2, 12}},
     {Rec{0, 2, 7, std::int64_t{1} << 31}}},
    {"HighPartIsUnsignedAndTheLowPartKeepsItsLow31Bits",
     {{0, 11}, {1, 112, -1}, {1, 102, -1}, {2, 12}},
     {Rec{0, 2, 0, INT64_MAX}}},
    {"HighPartOfTheOtherDirectionIsNotJoined",
     {{0, 11}, {1, 111, 3}, {1, 102, 9}, {1, 101, 4}, {2, 12}},
     {Rec{0, 2, 4, 9}}},
    {"HighPartWithAnEventBetweenIsDropped",
     {{0, 11}, {1, 111, 3}, {1, 12}, {1, 101, 4}, {2, 11}, {3, 101, 6}},
     {Rec{0, 1, 4}, Rec{2, std::nullopt, 6}}},
    {"HighPartDoesNotJoinSecondDialectBytes", {{0, 269}, {1, 111, 3}, {1, 357, 4}, {2, 258}}, {Rec{0, 2, 4}}},
    {"UnknownCodesAreIgnored", {{0, 11}, {1, -11}, {2, 999}, {3, 512}, {4, 268 + 256}, {5, 12}}, {Rec{0, 5}}},
};

class BuildSessionTableTest : public ::testing::TestWithParam<Case> {};

TEST_P(BuildSessionTableTest, BuildsTheExpectedRecords) {
  const Case& c = GetParam();
  std::vector<LogEvent> events;
  for (const Ev& e : c.events) events.push_back(LogEvent{At(e.second), e.code, e.value});
  SessionTable table(3);  // replaced as a whole
  // A leftover that would show up in record 0 if the builder reused the old rows instead of
  // replacing them.
  table[0].lengthSeconds = 99;
  EXPECT_EQ(BuildSessionTable(events, table), c.ok);
  // Must stop the test on a mismatch, since the loop indexes the expected rows by the size of the
  // table.
  ASSERT_EQ(table.size(), c.expected.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const SessionRecord expected = ToRecord(c.expected[i]);
    EXPECT_EQ(Describe(table[i]), Describe(expected)) << "record " << i;
    // Catches differences in fields that the text above leaves out or shortens.
    EXPECT_TRUE(table[i] == expected) << "record " << i;
  }
}

// Writes the events as a log file and checks that reading it back loses nothing, including the
// flag for values that did not fit.
TEST_P(BuildSessionTableTest, RebuildingFromTheFileGivesTheSame) {
  const Case& c = GetParam();
  std::vector<LogEvent> events;
  std::string bytes;
  for (const Ev& e : c.events) {
    events.push_back(LogEvent{At(e.second), e.code, e.value});
    bytes.resize(bytes.size() + kLogEventSize);
    // The string has already grown by one record, so the target is its last kLogEventSize bytes.
    // data() has to be taken after the resize, which may move the buffer.
    EncodeLogEvent(events.back(), reinterpret_cast<unsigned char*>(bytes.data()) + bytes.size() - kLogEventSize);
  }
  TempDir dir;
  PosixFileSystem fs;
  // Three bytes are less than one record. The records may hold zero bytes, which std::string keeps
  // when joining.
  WriteFile(dir / "SesLog.log", bytes + "\x01\x02\x03");  // a torn tail changes nothing
  SessionTable expected, table(2);
  BuildSessionTable(events, expected);
  // Starts as the opposite of the wanted answer, so a flag left unset fails the test.
  bool ok = !c.ok;
  // True even for the cases with ok false: a value that did not fit is reported through the flag,
  // not as a failed rebuild.
  EXPECT_TRUE(RebuildSessionTable(fs, dir / "SesLog.log", table, &ok));
  EXPECT_EQ(ok, c.ok);
  EXPECT_TRUE(table == expected);
}

// A log that is not there counts as an empty one: success, and the same single blank row as for no
// events. The three old rows must go, and ok starts false to show that it gets set.
TEST(RebuildSessionTable, MissingFileGivesOneBlankRecord) {
  TempDir dir;
  PosixFileSystem fs;
  SessionTable table(3);
  bool ok = false;
  EXPECT_TRUE(RebuildSessionTable(fs, dir / "SesLog.log", table, &ok));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(table == SessionTable(1));
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores. This one list feeds both parameterized tests.
INSTANTIATE_TEST_SUITE_P(Sequences, BuildSessionTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
