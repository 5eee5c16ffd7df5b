/*
 * Feeds pppd log lines to PppdConnections and checks which connections a session log would show
 * for them. Most tests write lines in a short text form, which Shown runs through one or more
 * imports: load the saved state, add lines, take the events, save again. The collected events are
 * then rebuilt into a session table and compared as start, end and byte counts. Two tables of
 * cases supply typical logs, one of them also split at each possible line. The tests after them
 * look at the saved state, its size, the exact events and random input.
 */
#include "ingest/pppd/PppdConnections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "store/SessionTableBuilder.h"
#include "types/EventCodes.h"

namespace {

// One row of the session table reduced to what the tests compare. Equality looks at all four
// members, so a wrong byte count fails as surely as a wrong time.
struct Conn {
  std::string start, end;  // "hh:mm:ss" of 2024-11-10; an empty end is a connection still open
  std::int64_t sent = 0, received = 0;
  friend bool operator==(const Conn&, const Conn&) = default;
  // Orders by start alone, for sorting both sides before they are compared. Connections in one
  // case therefore need different starts, or their order after the sort would be undefined.
  friend bool operator<(const Conn& a, const Conn& b) { return a.start < b.start; }
  friend std::ostream& operator<<(std::ostream& os, const Conn& c) {
    return os << c.start << ".." << (c.end.empty() ? "open" : c.end) << " sent " << c.sent << " received "
              << c.received;
  }
};

// The name becomes part of the test's name, so it has to be unique in its table and consist of
// letters, digits or underscores, as GoogleTest demands.
struct Case {
  const char* name;
  std::vector<std::string> lines;  // "hh:mm:ss pid message", or "hh:mm:ss boot" for a start of the machine
  // May be listed in whatever order reads best, since the tests sort a copy. An empty list means
  // that the lines must yield no connection at all.
  std::vector<Conn> expected;
};

// GoogleTest finds this by its name and signature and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Relies on fixed columns: the time fills the first eight characters and the process id starts at
// index 9. The message is a view into the text passed in, so that string must outlive each use of
// the message. A temporary argument lasts just until the end of the full expression.
PppdLine ToLine(const std::string& text) {
  const int h = std::stoi(text.substr(0, 2)), m = std::stoi(text.substr(3, 2)), s = std::stoi(text.substr(6, 2));
  const auto space = text.find(' ', 9);
  const std::string pid = text.substr(9, space - 9);
  return PppdLine{*MakeDateTime(2024, 11, 10, h, m, s), pid == "boot" ? 0 : std::stoll(pid),
                  std::string_view(text).substr(space + 1)};
}

void Feed(PppdConnections& state, const std::string& text) {
  // A start of the machine has no message, so " -" is added to give ToLine the third field it
  // splits off; only the time is used.
  if (text.substr(9) == "boot") state.MachineStarted(ToLine(text + " -").time);
  else state.Add(ToLine(text));
}

// Drops the date and the separator, 11 characters, from the ISO form. A missing time becomes an
// empty string, which is how Conn writes a connection still open.
std::string Clock(const std::optional<DateTime>& t) { return t ? FormatIsoDateTime(*t).substr(11) : ""; }

// The connections that the session log shows after the events were stored in batches cut at the given lines.
std::vector<Conn> Shown(const std::vector<std::string>& lines, std::vector<std::size_t> cuts = {}) {
  std::vector<LogEvent> events;
  // The first import starts from the saved form of an empty state, so even a run without cuts
  // passes through Save and Load.
  std::string saved = PppdConnections().Save();
  // The end of the lines is the last cut, so the remainder is always imported. Cuts must ascend; 0
  // or a repeated cut gives an import without new lines, which must do no harm.
  cuts.push_back(lines.size());
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    auto state = PppdConnections::Load(saved);
    EXPECT_TRUE(state) << saved;
    // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded
    // above and the function leaves here before the empty optional is dereferenced.
    if (!state) return {};
    for (std::size_t i = from; i < cut; ++i) Feed(*state, lines[i]);
    // Appends to the events of the earlier imports, as a session log grows. Later events may
    // complete a connection that an earlier batch stored as open.
    state->TakeEvents(events);
    saved = state->Save();
    from = cut;
  }
  SessionTable table;
  BuildSessionTable(events, table);
  std::vector<Conn> shown;
  // An empty table still has a first row to read. Without a start in it there is nothing to show,
  // and the loop below would turn it into a Conn with empty times.
  if (IsEmptyTable(table) && !table[0].startTime) return shown;
  for (const SessionRecord& r : table)
    shown.push_back({Clock(r.startTime), Clock(r.endTime), r.transmitted, r.received});
  std::sort(shown.begin(), shown.end());
  return shown;
}

// clang-format off
const Case kCases[] = {
    {"NewerOrderBlockBeforeTheEnd",
     {"17:02:09 485 Connect: ppp0 <--> /dev/ttyUSB3",
      "17:02:12 485 local  IP address 10.64.64.64",
      "17:40:51 485 Connect time 38.7 minutes.",
      "17:40:51 485 Sent 123456 bytes, received 7890123 bytes.",
      "17:40:51 485 Connection terminated."},
     {{"17:02:09", "17:40:51", 123456, 7890123}}},
    {"OlderOrderBlockAfterTheEnd",
     {"17:02:09 485 Connect: ppp0 <--> /dev/ttyS0",
      "17:40:51 485 Connection terminated.",
      "17:40:51 485 Connect time 38.7 minutes.",
      "17:40:51 485 Sent 123456 bytes, received 7890123 bytes.",
      "17:40:52 485 Exit."},
     {{"17:02:09", "17:40:51", 123456, 7890123}}},
    {"BlockAfterTheEndWithALineBetween",
     {"17:02:09 485 Connect: ppp0 <--> /dev/ttyS0",
      "17:40:51 485 Connection terminated.",
      "17:40:51 485 Modem hangup",
      "17:40:51 485 Connect time 38.7 minutes.",
      "17:40:51 485 Sent 10 bytes, received 20 bytes."},
     {{"17:02:09", "17:40:51", 10, 20}}},
    {"MissingEndAtTheLastMessageOfTheProcess",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:20:00 485 Sent 1 bytes, received 2 bytes.",
      "10:20:05 485 Exit."},
     {{"10:00:00", "10:20:05", 1, 2}}},
    {"MissingEndAtTheNextStartOfTheSameProcess",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "11:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "11:30:00 485 Connection terminated."},
     {{"10:00:00", "11:00:00"}, {"11:00:00", "11:30:00"}}},
    {"MissingEndWhenAnotherProcessTakesTheLink",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:10:00 485 local  IP address 10.0.0.1",
      "11:00:00 612 Connect: ppp0 <--> /dev/ttyS0",
      "11:30:00 612 Connection terminated."},
     {{"10:00:00", "10:10:00"}, {"11:00:00", "11:30:00"}}},
    {"MachineStartEndsEveryOpenConnectionAtItsLastLine",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:10:00 485 local  IP address 10.0.0.1",
      "10:20:00 612 Connect: ppp1 <--> /dev/ttyS1",
      "10:25:00 612 Connect time 5.0 minutes.",
      "10:25:00 612 Sent 1 bytes, received 2 bytes.",
      "12:00:00 boot",
      "12:00:05 485 Connect: ppp2 <--> /dev/ttyS2",
      "12:30:00 485 Connection terminated."},
     {{"10:00:00", "10:10:00"}, {"10:20:00", "10:25:00", 1, 2}, {"12:00:05", "12:30:00"}}},
    {"DeadLinkEndsAtItsLastLineWhenALaterOneIsDone",
     {"09:00:00 700 Connect: ppp1 <--> /dev/ttyUSB1",
      "09:00:03 700 local  IP address 10.0.0.9",
      "10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:00:02 485 local  IP address 10.0.0.1",
      "10:45:00 485 Connect time 45.0 minutes.",
      "10:45:00 485 Sent 1 bytes, received 2 bytes.",
      "10:45:00 485 Connection terminated.",
      "10:45:01 485 Exit.",
      "11:00:00 486 Connect: ppp0 <--> /dev/ttyUSB0",
      "11:00:02 486 local  IP address 10.0.0.1",
      "11:30:00 486 Connect time 30.0 minutes.",
      "11:30:00 486 Sent 3 bytes, received 4 bytes.",
      "11:30:00 486 Connection terminated."},
     {{"09:00:00", "09:00:03"}, {"10:00:00", "10:45:00", 1, 2}, {"11:00:00", "11:30:00", 3, 4}}},
    // ppp1 was given out while ppp0 was up: ppp0 lives, and its end is awaited.
    {"LongLinkWhileAHigherLinkMakesShortConnections",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:00:03 485 local  IP address 10.0.0.1",
      "10:30:00 612 Connect: ppp1 <--> /dev/ttyUSB1",
      "10:30:03 612 local  IP address 10.0.0.2",
      "10:40:00 612 Connect time 10.0 minutes.",
      "10:40:00 612 Sent 7 bytes, received 8 bytes.",
      "10:40:00 612 Connection terminated.",
      "11:00:00 613 Connect: ppp1 <--> /dev/ttyUSB1",
      "11:00:03 613 local  IP address 10.0.0.2",
      "11:10:00 613 Connect time 10.0 minutes.",
      "11:10:00 613 Sent 5 bytes, received 6 bytes.",
      "11:10:00 613 Connection terminated.",
      "15:00:00 485 Connect time 300.0 minutes.",
      "15:00:00 485 Sent 1 bytes, received 2 bytes.",
      "15:00:00 485 Connection terminated."},
     {{"10:00:00", "15:00:00", 1, 2}, {"10:30:00", "10:40:00", 7, 8}, {"11:00:00", "11:10:00", 5, 6}}},
    {"ForgedConnectLineIsNoConnection",
     {"08:00:00 999 Connect: ppp9 <--> /dev/null",
      "09:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "09:00:03 485 local  IP address 10.0.0.1",
      "09:30:00 485 Connect time 30.0 minutes.",
      "09:30:00 485 Sent 1 bytes, received 2 bytes.",
      "09:30:00 485 Connection terminated."},
     {{"09:00:00", "09:30:00", 1, 2}}},
    {"FinalStatisticsEndTheConnection",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:00:03 485 local  IP address 10.0.0.1",
      "10:40:00 485 Connect time 40.0 minutes.",
      "10:40:00 485 Sent 5 bytes, received 6 bytes."},
     {{"10:00:00", "10:40:00", 5, 6}}},
    {"FinalStatisticsThenExit",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:00:03 485 local  IP address 10.0.0.1",
      "10:40:00 485 Connect time 40.0 minutes.",
      "10:40:00 485 Sent 5 bytes, received 6 bytes.",
      "10:40:02 485 Exit."},
     {{"10:00:00", "10:40:02", 5, 6}}},
    {"PersistRedialsInOneProcess",
     {"10:00:00 485 pppd 2.4.9 started by root, uid 0",
      "10:00:05 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:00:08 485 local  IP address 10.0.0.1",
      "10:20:00 485 Modem hangup",
      "10:20:00 485 Connect time 20.0 minutes.",
      "10:20:00 485 Sent 1 bytes, received 2 bytes.",
      "10:20:00 485 Connection terminated.",
      "10:20:30 485 Serial connection established.",
      "10:20:31 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:20:34 485 local  IP address 10.0.0.1",
      "10:50:31 485 Connect time 30.0 minutes.",
      "10:50:31 485 Sent 3 bytes, received 4 bytes.",
      "10:50:31 485 Connection terminated."},
     {{"10:00:05", "10:20:00", 1, 2}, {"10:20:31", "10:50:31", 3, 4}}},
    {"ClockDisagreeingByLittleKeepsTheWallClock",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:41:30 485 Connect time 40.0 minutes.",
      "10:41:30 485 Sent 1 bytes, received 2 bytes.",
      "10:41:30 485 Connection terminated."},
     {{"10:00:00", "10:41:30", 1, 2}}},
    {"SameProcessIdStartedAgain",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:05:00 485 Modem hangup",
      "12:00:00 485 pppd 2.4.9 started by root, uid 0",
      "12:00:05 485 Connect: ppp0 <--> /dev/ttyS0",
      "12:30:00 485 Connection terminated."},
     {{"10:00:00", "10:05:00"}, {"12:00:05", "12:30:00"}}},
    {"SeveralBlocksAreAddedUp",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:30:00 485 Connect time 30.0 minutes.",
      "10:30:00 485 Sent 100 bytes, received 200 bytes.",
      "10:30:01 485 IPCP terminated by peer",
      "10:31:00 485 local  IP address 10.0.0.2",
      "10:40:00 485 Connect time 9.0 minutes.",
      "10:40:00 485 Sent 50 bytes, received 60 bytes.",
      "10:40:00 485 Connection terminated."},
     {{"10:00:00", "10:40:00", 150, 260}}},
    {"TheSameBlockTwiceInOneSecondCountsOnce",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:30:00 485 Sent 100 bytes, received 200 bytes.",
      "10:30:00 485 Sent 100 bytes, received 200 bytes.",
      "10:30:00 485 Connection terminated.",
      "10:30:00 485 Sent 100 bytes, received 200 bytes."},
     {{"10:00:00", "10:30:00", 100, 200}}},
    {"EqualBlocksInDifferentSecondsAreTwoBlocks",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:20:00 485 Sent 100 bytes, received 200 bytes.",
      "10:30:00 485 Sent 100 bytes, received 200 bytes.",
      "10:30:00 485 Connection terminated."},
     {{"10:00:00", "10:30:00", 200, 400}}},
    {"StartBeforeTheLogIsTheEndLessTheConnectTime",
     {"17:40:51 485 Connect time 38.7 minutes.",
      "17:40:51 485 Sent 123456 bytes, received 7890123 bytes.",
      "17:40:51 485 Connection terminated."},
     {{"17:02:09", "17:40:51", 123456, 7890123}}},
    {"StartBeforeTheLogOlderOrder",
     {"17:40:51 485 Connection terminated.",
      "17:40:51 485 Connect time 0.5 minutes.",
      "17:40:51 485 Sent 1 bytes, received 2 bytes."},
     {{"17:40:21", "17:40:51", 1, 2}}},
    {"TwoProcessesInterleaved",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:05:00 612 Connect: ppp1 <--> /dev/ttyUSB1",
      "10:50:00 612 Connect time 45.0 minutes.",
      "10:50:00 612 Sent 7 bytes, received 8 bytes.",
      "10:50:00 612 Connection terminated.",
      "11:00:00 485 Connect time 60.0 minutes.",
      "11:00:00 485 Sent 1 bytes, received 2 bytes.",
      "11:00:00 485 Connection terminated."},
     {{"10:00:00", "11:00:00", 1, 2}, {"10:05:00", "10:50:00", 7, 8}}},
    {"FailedDialsMakeNoConnection",
     {"09:00:00 485 pppd 2.4.9 started by root, uid 0",
      "09:00:30 485 Connect script failed",
      "09:00:31 485 Exit.",
      "09:10:00 486 Connection terminated.",
      "09:10:01 486 Exit."},
     {}},
    {"DialWithoutNetworkPhaseIsAConnectionWithoutBytes",
     {"09:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "09:00:40 485 LCP: timeout sending Config-Requests",
      "09:00:40 485 Connection terminated.",
      "09:00:41 485 Exit."},
     {{"09:00:00", "09:00:40"}}},
    {"StillUpWhenTheLogEndsIsOpen",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:00:03 485 local  IP address 10.64.64.64"},
     {{"10:00:00", ""}}},
    {"OtherMessagesPlayNoPart",
     {"10:00:00 485 pppd 2.5.0 started by root, uid 0",
      "10:00:01 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:00:02 485 rcvd [LCP ConfReq id=0x1 <asyncmap 0x0>]",
      "10:00:03 485 Hangup (SIGHUP)",
      "10:00:04 485 Sent 5 bytes",
      "10:00:04 485 Sent 5 bytes, received -6 bytes.",
      "10:00:04 485 Sent 5 bytes, received 6 bytes. and more",
      "10:00:04 485 Connect time 1.25 minutes.",
      "10:00:05 485 Connection terminated"},
     {{"10:00:01", ""}}},
    {"CountBeyond64BitsIsNoCount",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:10:00 485 Sent 99999999999999999999999 bytes, received 5 bytes.",
      "10:20:00 485 Sent 3 bytes, received 4 bytes.",
      "10:20:00 485 Connection terminated."},
     {{"10:00:00", "10:20:00", 3, 4}}},
    {"CountsBeyond32BitsAreExact",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:20:00 485 Sent 5000000000 bytes, received 1099511627781 bytes.",
      "10:20:01 485 Sent 4294967295 bytes, received 18446744073709551615 bytes.",
      "10:20:01 485 Connection terminated."},
     {{"10:00:00", "10:20:01", 9294967295, INT64_MAX}}},
    {"ClockSetBackGivesLengthZero",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "09:30:00 485 Connection terminated.",
      "09:30:01 485 Exit."},
     {{"10:00:00", "10:00:00"}}},
};

// What these show depends on what an import in between showed open already: one import each.
const Case kOneImportCases[] = {
    // Shown open, either would hold back whatever the other does meanwhile.
    {"TwoStillUpShowNeitherOpen",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:00:03 485 local  IP address 10.0.0.1",
      "10:01:00 612 Connect: ppp1 <--> /dev/ttyS1",
      "10:01:03 612 local  IP address 10.0.0.2"},
     {}},
    // The clock falls back an hour at 03:00: pppd's 20 minutes are the length.
    {"DaylightSavingEndsWithinAConnection",
     {"02:50:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "02:10:00 485 Connect time 20.0 minutes.",
      "02:10:00 485 Sent 1 bytes, received 2 bytes.",
      "02:10:00 485 Connection terminated."},
     {{"01:50:00", "02:10:00", 1, 2}}},
    // A router without a real-time clock dials before NTP sets the time.
    {"ClockSetByNtpDuringTheConnection",
     {"00:05:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "00:05:03 485 local  IP address 10.0.0.1",
      "17:40:51 485 Connect time 40.0 minutes.",
      "17:40:51 485 Sent 1 bytes, received 2 bytes.",
      "17:40:51 485 Connection terminated."},
     {{"17:00:51", "17:40:51", 1, 2}}},
    {"ClockSteppedBackDuringTheConnection",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:00:03 485 local  IP address 10.0.0.1",
      "09:30:00 485 Connect time 30.0 minutes.",
      "09:30:00 485 Sent 1 bytes, received 2 bytes.",
      "09:30:00 485 Connection terminated."},
     {{"09:00:00", "09:30:00", 1, 2}}},
};
// clang-format on

class PppdConnectionsOneImportTest : public ::testing::TestWithParam<Case> {};

TEST_P(PppdConnectionsOneImportTest, ShowsTheExpectedConnections) {
  std::vector<Conn> expected = GetParam().expected;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Shown(GetParam().lines), expected);
}

INSTANTIATE_TEST_SUITE_P(Logs, PppdConnectionsOneImportTest, ::testing::ValuesIn(kOneImportCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PppdConnectionsTest : public ::testing::TestWithParam<Case> {};

// Some expected values are derived. With no "Connect:" line, the end 17:40:51 less 38.7 minutes,
// which is 2322 seconds, gives the start 17:02:09. A clock that differs from pppd's 40.0 minutes
// by 90 seconds is believed, so 10:41:30 stays. An end before its start, 09:30:00 after 10:00:00,
// is raised to the start.
TEST_P(PppdConnectionsTest, ShowsTheExpectedConnections) {
  std::vector<Conn> expected = GetParam().expected;
  std::sort(expected.begin(), expected.end());
  // Byte counts of separate blocks add up, 100 and 50 to 150, but a block repeated within the same
  // second counts once. A sum too large for 64 signed bits stops at INT64_MAX, while a number that
  // does not even fit 64 bits unsigned makes its whole line void.
  EXPECT_EQ(Shown(GetParam().lines), expected);
}

// An import may end after any line: the state carried to the next one gives the same connections.
TEST_P(PppdConnectionsTest, StoringInTwoImportsGivesTheSame) {
  const auto& lines = GetParam().lines;
  std::vector<Conn> expected = GetParam().expected;
  std::sort(expected.begin(), expected.end());
  // Both ends are included, so the first or the second import may be empty. Cutting
  // FinalStatisticsThenExit after its fourth line, for example, must still give the end 10:40:02,
  // which comes from the "Exit." line that only the second import sees.
  for (std::size_t cut = 0; cut <= lines.size(); ++cut) EXPECT_EQ(Shown(lines, {cut}), expected) << "cut " << cut;
}

// Both TEST_P bodies of this suite run for each case, so a case added to kCases has to hold for a
// split at any line. One that depends on a single import belongs in kOneImportCases.
INSTANTIATE_TEST_SUITE_P(Logs, PppdConnectionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PppdConnections, SavedStateReadsBackTheSame) {
  PppdConnections state;
  for (const char* line : {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0", "10:01:00 612 Connect: ppp1 <--> /dev/ttyS1",
                           "10:02:00 612 Connect time 1.0 minutes.", "10:02:00 612 Sent 1 bytes, received 2 bytes.",
                           "10:02:00 612 Connection terminated."})
    state.Add(ToLine(line));
  std::vector<LogEvent> events;
  // Events are taken before saving because an import does the same: what has been handed out is
  // part of the state that must survive. Process 485 is still connected here, while 612 has ended.
  state.TakeEvents(events);
  const auto loaded = PppdConnections::Load(state.Save());
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(*loaded == state);
  // Comparing the texts as well shows that saving is repeatable: a state that has been read back
  // writes the same bytes.
  EXPECT_EQ(loaded->Save(), state.Save());
}

TEST(PppdConnections, DamagedStateIsNoState) {
  std::string saved;
  {
    PppdConnections state;
    state.Add(ToLine("10:00:00 485 Connect: ppp0 <--> /dev/ttyS0"));
    saved = state.Save();
  }
  // Tries each shorter prefix except the one that lacks just the last character.
  for (std::size_t cut = 0; cut + 1 < saved.size(); ++cut) {
    const auto loaded = PppdConnections::Load(saved.substr(0, cut));
    if (loaded) {
      // A shortened text may still parse, for instance when the cut falls inside a value. What is
      // required is that such a state differs from the complete one when saved.
      EXPECT_NE(loaded->Save(), saved) << cut;
    }
  }
  // The header is right here but a number is not, whereas the next text fails at the header.
  EXPECT_FALSE(PppdConnections::Load("pppd-connections 1\nnext x\n"));
  EXPECT_FALSE(PppdConnections::Load("something else"));
}

// Shown open before the clock was set, its stored start stays: pppd's length is kept from it.
TEST(PppdConnections, ShownOpenBeforeTheClockWasSetKeepsPppdsLength) {
  const std::vector<std::string> lines = {
      "00:05:00 485 Connect: ppp0 <--> /dev/ttyUSB0", "00:05:03 485 local  IP address 10.0.0.1",
      "17:40:51 485 Connect time 40.0 minutes.", "17:40:51 485 Sent 1 bytes, received 2 bytes.",
      "17:40:51 485 Connection terminated."};
  // The first import stores the start 00:05:00 while the connection is open, and a stored start
  // cannot be moved. So the end is placed 40.0 minutes after it, at 00:45:00, instead of the start
  // being placed before 17:40:51 as in a single import.
  EXPECT_EQ(Shown(lines, {2}), (std::vector<Conn>{{"00:05:00", "00:45:00", 1, 2}}));
}

// ppp1 stays up while ppp0, freed meanwhile, makes short connections: nothing in the log
// tells it from a killed ppp1, so ppp1 is ended at its last line, and when it speaks
// after all, the rest is stored from there: no connection waits, no second is lost.
TEST(PppdConnections, LinkTakenForGoneThatEndsAfterAllKeepsEverySecondAndByte) {
  const std::vector<std::string> lines = {
      "09:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0", "09:00:03 485 local  IP address 10.0.0.1",
      "09:30:00 612 Connect: ppp1 <--> /dev/ttyUSB1", "09:30:03 612 local  IP address 10.0.0.2",
      "09:45:00 485 Connect time 45.0 minutes.",      "09:45:00 485 Sent 1 bytes, received 2 bytes.",
      "09:45:00 485 Connection terminated.",          "10:00:00 486 Connect: ppp0 <--> /dev/ttyUSB0",
      "10:00:03 486 local  IP address 10.0.0.1",      "10:10:00 486 Connect time 10.0 minutes.",
      "10:10:00 486 Sent 3 bytes, received 4 bytes.", "10:10:00 486 Connection terminated.",
      "12:00:00 612 Connect time 150.0 minutes.",     "12:00:00 612 Sent 5 bytes, received 6 bytes.",
      "12:00:00 612 Connection terminated."};
  // Process 612 reports 150.0 minutes, which fits 09:30:00 to 12:00:00 exactly, so its connection
  // must appear as one row of that length however the imports are cut.
  const std::vector<Conn> whole = {
      {"09:00:00", "09:45:00", 1, 2}, {"09:30:00", "12:00:00", 5, 6}, {"10:00:00", "10:10:00", 3, 4}};
  EXPECT_EQ(Shown(lines), whole);
  // Imported at 09:50 and 10:20: ppp1 was shown open alone, then ppp0's connection was
  // done, and ppp1 was taken for gone at 09:30:03. Its rest joins that row: one
  // connection, priced once.
  EXPECT_EQ(Shown(lines, {7, 12}), whole);
  // The extra cut falls between the "Connect time" and "Sent" lines of process 612, so the length
  // and the byte counts of its statistics arrive in different imports.
  EXPECT_EQ(Shown(lines, {7, 12, 13}), whole);
}

// A shown connection whose process lives holds back what the higher links do, but only so many.
TEST(PppdConnections, ConnectionsHeldBehindAShownOneAreBounded) {
  // This connection has no ending line. The first import ends after these two lines and stores it
  // as open, and from then on it stands in the way of the others.
  std::vector<std::string> lines = {"00:00:00 485 Connect: ppp0 <--> /dev/ttyUSB0",
                                    "00:00:03 485 local  IP address 10.0.0.1"};
  // Makes one 30-second connection a minute, each from a new process: the first starts at 00:01:00
  // and the last, with i = 299, at 05:00:00. All stay within one day, which matters because Conn
  // keeps no date.
  for (int i = 0; i < 300; ++i) {
    char line[80];
    const int s = 60 + i * 60;
    const auto at = [](int t) {
      char text[16];
      std::snprintf(text, sizeof text, "%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
      return std::string(text);
    };
    std::snprintf(line, sizeof line, "%s %d Connect: ppp1 <--> /dev/ttyUSB1", at(s).c_str(), 1000 + i);
    lines.push_back(line);
    std::snprintf(line, sizeof line, "%s %d Connection terminated.", at(s + 30).c_str(), 1000 + i);
    lines.push_back(line);
  }
  std::vector<std::size_t> cuts;
  // Two lines an import, so each short connection is complete when its import ends. The 300 cuts
  // and the one Shown adds make 301 imports.
  for (std::size_t cut = 2; cut < lines.size(); cut += 2) cuts.push_back(cut);
  const auto shown = Shown(lines, cuts);
  // The 300 short connections and the long one must all be there: reaching the bound may not lose
  // a connection.
  ASSERT_EQ(shown.size(), 301u);
  EXPECT_EQ(shown.front().start, "00:00:00");
  // No line of the log ends the first connection, so an end here shows that it was closed to
  // release those waiting behind it.
  EXPECT_FALSE(shown.front().end.empty());
}

// Returns what is new since the previous call on the same state, in the order it would be stored.
// Use it where the exact events matter and not just the table rebuilt from them.
std::vector<LogEvent> Take(PppdConnections& state) {
  std::vector<LogEvent> events;
  state.TakeEvents(events);
  return events;
}

// Counts that no "Connect:" or "Connect time" goes with, from many processes or one,
// keep the saved state small, and a real connection among them is still found.
TEST(PppdConnections, OrphanCountsKeepTheStateBounded) {
  // Growth is tried in both directions: 200000 processes with one line each, then a single process
  // with 200000 lines.
  for (const bool manyProcesses : {true, false}) {
    PppdConnections state;
    std::vector<LogEvent> events;
    const std::string sent = "Sent 1 bytes, received 2 bytes.";
    const DateTime from = *MakeDateTime(2024, 11, 10, 0, 0, 0);
    for (std::int64_t i = 0; i < 200000; ++i) {
      state.Add(PppdLine{DateTime{from.seconds + i}, manyProcesses ? 10000 + i : 77, sent});
      // The real connection comes midway, from a process id that neither variant uses. Its end is
      // stamped 600 seconds ahead, so the counts that follow step back in time and must not
      // disturb it.
      if (i == 100000) {
        state.Add(PppdLine{DateTime{from.seconds + i}, 5, "Connect: ppp0 <--> /dev/ttyS0"});
        state.Add(PppdLine{DateTime{from.seconds + i + 600}, 5, "Connection terminated."});
      }
      // Also true at i = 100000, directly after the real connection was added, so that connection
      // has to pass through Save and Load too.
      if (i % 50000 == 0) {
        state.TakeEvents(events);
        auto loaded = PppdConnections::Load(state.Save());
        ASSERT_TRUE(loaded);
        state = std::move(*loaded);
      }
    }
    state.TakeEvents(events);
    // Far less than one character for each line fed in, so a state that kept something of every
    // orphan could not pass.
    EXPECT_LT(state.Save().size(), 40000u) << manyProcesses;
    SessionTable table;
    BuildSessionTable(events, table);
    // A count without a "Connect:" line or a "Connect time" has no start to be stored with, so the
    // orphans leave no rows and the only one is the real connection.
    ASSERT_EQ(table.size(), 1u) << manyProcesses;
    EXPECT_EQ(table[0].endTime->seconds - table[0].startTime->seconds, 600) << manyProcesses;
  }
}

// A link name is whatever pppd was given: the saved state reads back the same with any of them.
TEST(PppdConnections, AnyLinkNameReadsBack) {
  // The names hold what a line-based text form could confuse with its own syntax: tabs, line ends,
  // a lone "-", something that looks like an escape, control and non-ASCII bytes. The name with a
  // zero byte is built from two parts because a literal converted to a string would stop at the
  // zero.
  for (const std::string& link :
       {std::string("ppp\t0"), std::string("a\tb"), std::string("-"), std::string("%41"), std::string("p\x01q"),
        std::string("\xC3\xA4"), std::string("x\ry"), std::string("ppp0\n"), std::string(1, '\0') + "z"}) {
    PppdConnections state;
    const std::string connect = "Connect: " + link + " <--> /dev/ttyS0";
    state.Add(PppdLine{*MakeDateTime(2024, 11, 10, 10, 0, 0), 485, connect});
    state.Add(PppdLine{*MakeDateTime(2024, 11, 10, 10, 0, 3), 485, "local  IP address 10.0.0.1"});
    // The events are discarded, but taking them changes the state: the open connection now counts
    // as stored, and this is the form that is saved.
    Take(state);
    const auto loaded = PppdConnections::Load(state.Save());
    ASSERT_TRUE(loaded) << state.Save();
    EXPECT_TRUE(*loaded == state) << state.Save();
    EXPECT_EQ(loaded->Save(), state.Save());
  }
}

// The state as the version before wrote it: the connection it shows open ends, and is not stored again.
TEST(PppdConnections, ReadsTheStateSavedBefore) {
  const DateTime start = *MakeDateTime(2024, 11, 10, 10, 0, 0);
  // Written out by hand and not produced by Save, so that a change of the saved form cannot change
  // this input along with it. The times are computed from start, which keeps them in step with the
  // lines added below.
  const std::string saved = "pppd-connections 1\nnext 2\nshown 1\nemitted -\nlatest " +
                            std::to_string(start.seconds + 3) + "\nP 485 " + std::to_string(start.seconds + 3) +
                            " -1 - 0 0 -\nC 485 1 " + std::to_string(start.seconds) + " - - 0 0 0 1 ppp0\n";
  auto state = PppdConnections::Load(saved);
  ASSERT_TRUE(state);
  state->Add(PppdLine{DateTime{start.seconds + 600}, 485, "Connect time 10.0 minutes."});
  state->Add(PppdLine{DateTime{start.seconds + 600}, 485, "Sent 1 bytes, received 2 bytes."});
  state->Add(PppdLine{DateTime{start.seconds + 600}, 485, "Connection terminated."});
  // EV_IPCP_UP is missing because the session log already has the start. The counts come before
  // EV_IPCP_DOWN, while the connection is still open. The 600 seconds equal pppd's 10.0 minutes,
  // so the end needs no correction.
  EXPECT_EQ(Take(*state), (std::vector<LogEvent>{{DateTime{start.seconds + 600}, EV_BYTES_TRANSMITTED, 1},
                                                 {DateTime{start.seconds + 600}, EV_BYTES_RECEIVED, 2},
                                                 {DateTime{start.seconds + 600}, EV_IPCP_DOWN, 0}}));
}

// The importer keeps an end only for a connection still open, so more of a closed
// row stores only what changed: the block an older pppd writes after the end.
TEST(PppdConnections, MoreOfTheLastRowStoresOnlyWhatChanged) {
  PppdConnections state;
  for (const char* line : {"17:02:09 485 Connect: ppp0 <--> /dev/ttyS0", "17:02:12 485 local  IP address 10.0.0.1",
                           "17:40:51 485 Connection terminated."})
    state.Add(ToLine(line));
  // Just the start and the end so far, since no byte counts have been seen.
  ASSERT_EQ(Take(state).size(), 2u);
  for (const char* line : {"17:40:51 485 Connect time 38.7 minutes.", "17:40:51 485 Sent 1 bytes, received 2 bytes.",
                           "17:40:52 485 Exit."})
    state.Add(ToLine(line));
  // The counts are stamped with the stored end, not with the 17:40:52 of the "Exit." line. A
  // second EV_IPCP_DOWN would be superfluous, since the 38.7 minutes match 17:02:09 to 17:40:51
  // exactly.
  const DateTime end = ToLine("17:40:51 485 -").time;
  EXPECT_EQ(Take(state), (std::vector<LogEvent>{{end, EV_BYTES_TRANSMITTED, 1}, {end, EV_BYTES_RECEIVED, 2}}));
}

// Whatever the lines, and wherever imports cut them: a start is never stored while the
// session log shows another connection open (the rebuild would drop it), and the saved
// state reads back as it was.
TEST(PppdConnections, AnyLinesKeepEachConnectionWhole) {
  // Three links shared by few processes make takeovers and missing ends frequent. The two connect
  // times, one short and one longer than eight hours, make pppd's length disagree with the clock
  // in both directions.
  const std::vector<std::string> messages = {"Connect: ppp0 <--> /dev/ttyS0",
                                             "Connect: ppp1 <--> /dev/ttyS1",
                                             "Connect: ppp2 <--> /dev/ttyS2",
                                             "local  IP address 10.0.0.1",
                                             "Connect time 3.0 minutes.",
                                             "Connect time 500.0 minutes.",
                                             "Sent 10 bytes, received 20 bytes.",
                                             "Connection terminated.",
                                             "Modem hangup",
                                             "Exit.",
                                             "pppd 2.4.9 started by root, uid 0"};
  // A fixed seed lets a failing round be repeated. It is kept across rounds, so each round gets
  // other lines.
  std::uint64_t seed = 12345;
  const auto next = [&seed](std::uint64_t n) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    // Unsigned arithmetic wraps at 64 bits by design, and the upper bits are used because the low
    // bits of such a generator repeat after short periods. The result lies in 0 to n - 1, so n
    // must not be 0.
    return (seed >> 33) % n;
  };
  const DateTime from = *MakeDateTime(2024, 11, 10, 0, 0, 0);
  for (int round = 0; round < 300; ++round) {
    std::string saved = PppdConnections().Save();
    std::vector<LogEvent> events;
    std::int64_t at = from.seconds;
    for (int import = 0; import < 8; ++import) {
      auto state = PppdConnections::Load(saved);
      ASSERT_TRUE(state) << saved;
      // From 0 to 11 lines an import, so empty imports occur as well.
      for (std::uint64_t n = next(12); n > 0; --n) {
        // Time moves on by up to 599 seconds a line, but about one line in twenty also falls back
        // an hour, like a clock that was changed.
        at += static_cast<std::int64_t>(next(600)) - (next(20) == 0 ? 3600 : 0);
        if (next(40) == 0) state->MachineStarted(DateTime{at});
        else
          state->Add(PppdLine{DateTime{at}, 100 + static_cast<std::int64_t>(next(4)), messages[next(messages.size())]});
      }
      state->TakeEvents(events);
      // The text is all that passes from one import to the next; the events gather over the whole
      // round.
      saved = state->Save();
      const auto loaded = PppdConnections::Load(saved);
      ASSERT_TRUE(loaded) << saved;
      ASSERT_TRUE(*loaded == *state) << saved;
    }
    // Replays the events of all eight imports in stored order. A start is allowed only while
    // nothing is open; an end without an open connection is accepted, and so is a connection still
    // open after the last event.
    bool open = false;
    for (const LogEvent& e : events) {
      if (e.code == EV_IPCP_UP) {
        ASSERT_FALSE(open) << "round " << round << ": a start while another connection is open";
        open = true;
      } else if (e.code == EV_IPCP_DOWN) {
        open = false;
      } else if (e.code == EV_BYTES_RECEIVED || e.code == EV_BYTES_TRANSMITTED) {
        // Repeated blocks add up, and the sum must not turn negative.
        ASSERT_GE(e.value, 0);
      }
    }
  }
}

}  // namespace
