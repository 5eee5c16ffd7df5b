/*
 * Feeds short pppd logs line by line to PppdConnections and compares the connections that a
 * session table then shows with those listed in each case. Each case is stored once as a single
 * batch, and once more for each place where its log can be cut in two. Shown does the work: it
 * replays the lines, carries only the saved text from one batch to the next, gathers the events of
 * all batches in one list and builds the table from it at the end. Two more tests check the saved
 * text itself, for a round trip and for damage.
 */
#include "ingest/PppdConnections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "store/SessionTableBuilder.h"

namespace {

struct Conn {
  std::string start, end;  // "hh:mm:ss" of 2024-11-10; an empty end is a connection still open
  // Sums beyond 32 bits must be exact, and one beyond this type is expected at its largest value.
  // In CountsBeyond32BitsAreExact, sent is 5000000000 + 4294967295 = 9294967295, while received
  // passes the range and is INT64_MAX.
  std::int64_t sent = 0, received = 0;
  friend bool operator==(const Conn&, const Conn&) = default;
  // Only the start decides, so connections of one case need different starts; with equal ones,
  // sorting could leave them in either order and the comparison could fail.
  friend bool operator<(const Conn& a, const Conn& b) { return a.start < b.start; }
  friend std::ostream& operator<<(std::ostream& os, const Conn& c) {
    return os << c.start << ".." << (c.end.empty() ? "open" : c.end) << " sent " << c.sent << " received "
              << c.received;
  }
};

struct Case {
  const char* name;
  std::vector<std::string> lines;  // "hh:mm:ss pid message", or "hh:mm:ss boot" for a start of the machine
  // Empty when the log must show no connection at all, as after failed dials.
  std::vector<Conn> expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Cuts at fixed places: in "10:05:00 612 Connect: ppp1" the clock fills positions 0 to 7, the
// process id runs from 9 to the next space, and the message is the rest. The message is only a
// view, so the string passed in must outlive the result.
PppdLine ToLine(const std::string& text) {
  const int h = std::stoi(text.substr(0, 2)), m = std::stoi(text.substr(3, 2)), s = std::stoi(text.substr(6, 2));
  const auto space = text.find(' ', 9);
  const std::string pid = text.substr(9, space - 9);
  // The time is used without a check, so a line must hold a valid time of day. The word boot
  // stands where a number is expected and would make stoll throw, hence the 0.
  return PppdLine{*MakeDateTime(2024, 11, 10, h, m, s), pid == "boot" ? 0 : std::stoll(pid),
                  std::string_view(text).substr(space + 1)};
}

void Feed(PppdConnections& state, const std::string& text) {
  // A boot line ends after its word; the added " -" supplies the space and message that ToLine
  // looks for. Only the time is used, so the view into the temporary string does no harm.
  if (text.substr(9) == "boot") state.MachineStarted(ToLine(text + " -").time);
  else state.Add(ToLine(text));
}

// Drops the date and the separator, 11 characters, which leaves "17:02:09" of 2024-11-10 at that
// time. A missing time becomes the empty text that stands for a connection still open.
std::string Clock(const std::optional<DateTime>& t) { return t ? FormatIsoDateTime(*t).substr(11) : ""; }

// The connections that the session log shows after the events were stored in batches cut at the given lines.
std::vector<Conn> Shown(const std::vector<std::string>& lines, std::vector<std::size_t> cuts = {}) {
  // Every batch adds to this one list, as several imports add to one session log.
  std::vector<LogEvent> events;
  // Even the first batch starts from saved text, that of a new object, so an uncut run goes
  // through Load as well.
  std::string saved = PppdConnections().Save();
  cuts.push_back(lines.size());
  std::size_t from = 0;
  for (const std::size_t cut : cuts) {
    auto state = PppdConnections::Load(saved);
    EXPECT_TRUE(state) << saved;
    // EXPECT_TRUE does not leave the function, and an ASSERT cannot be used in one that returns a
    // value, so this return keeps the lines below from using a state that is not there.
    if (!state) return {};
    for (std::size_t i = from; i < cut; ++i) Feed(*state, lines[i]);
    // Taken before Save, so the text describes the state after its events were handed over. The
    // next batch goes on from there.
    state->TakeEvents(events);
    saved = state->Save();
    from = cut;
  }
  SessionTable table;
  BuildSessionTable(events, table);
  std::vector<Conn> shown;
  // Row 0 is read even when the table counts as empty, so such a table still has a row. Without a
  // start time in it there is no connection to show; with one, the row is kept.
  if (IsEmptyTable(table) && !table[0].startTime) return shown;
  for (const SessionRecord& r : table)
    shown.push_back({Clock(r.startTime), Clock(r.endTime), r.transmitted, r.received});
  // The order of the table is not under test. The callers sort what they expect in the same way.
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
    {"TwoStillUpShowTheEarlierOpen",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "10:01:00 612 Connect: ppp1 <--> /dev/ttyS1"},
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
    {"DaylightSavingEndsWithinAConnection",
     {"02:50:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "02:10:00 485 Connect time 20.0 minutes.",
      "02:10:00 485 Sent 1 bytes, received 2 bytes.",
      "02:10:00 485 Connection terminated."},
     {{"02:50:00", "02:50:00", 1, 2}}},
    {"ClockSetBackGivesLengthZero",
     {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0",
      "09:30:00 485 Connection terminated.",
      "09:30:01 485 Exit."},
     {{"10:00:00", "10:00:00"}}},
};
// clang-format on

class PppdConnectionsTest : public ::testing::TestWithParam<Case> {};

// Stores the whole log as one batch. Where the log lacks the start, it is expected at the end less
// the connect time: 38.7 minutes are 2322 seconds, so an end at 17:40:51 gives 17:02:09.
TEST_P(PppdConnectionsTest, ShowsTheExpectedConnections) {
  std::vector<Conn> expected = GetParam().expected;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Shown(GetParam().lines), expected);
}

// An import may end after any line: the state carried to the next one gives the same connections.
TEST_P(PppdConnectionsTest, StoringInTwoImportsGivesTheSame) {
  const auto& lines = GetParam().lines;
  std::vector<Conn> expected = GetParam().expected;
  std::sort(expected.begin(), expected.end());
  // Both ends are included, so a log of five lines is stored six times. In
  // TheSameBlockTwiceInOneSecondCountsOnce, cut 2 falls between two equal blocks: if the saved
  // state forgot the first, the sums would be 200 and 400 instead of 100 and 200. In
  // OlderOrderBlockAfterTheEnd, cut 2 comes after the end but before the counts, which must still
  // reach the connection that ended in the first batch.
  for (std::size_t cut = 0; cut <= lines.size(); ++cut) EXPECT_EQ(Shown(lines, {cut}), expected) << "cut " << cut;
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Logs, PppdConnectionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PppdConnections, SavedStateReadsBackTheSame) {
  PppdConnections state;
  // Leaves process 485 connected and process 612 ended with its counts, so the saved text has to
  // carry both situations.
  for (const char* line : {"10:00:00 485 Connect: ppp0 <--> /dev/ttyS0", "10:01:00 612 Connect: ppp1 <--> /dev/ttyS1",
                           "10:02:00 612 Connect time 1.0 minutes.", "10:02:00 612 Sent 1 bytes, received 2 bytes.",
                           "10:02:00 612 Connection terminated."})
    state.Add(ToLine(line));
  std::vector<LogEvent> events;
  state.TakeEvents(events);
  const auto loaded = PppdConnections::Load(state.Save());
  ASSERT_TRUE(loaded);
  // Compared as objects too, since the two texts would agree even if Save left something out.
  EXPECT_TRUE(*loaded == state);
  EXPECT_EQ(loaded->Save(), state.Save());
}

TEST(PppdConnections, DamagedStateIsNoState) {
  std::string saved;
  {
    PppdConnections state;
    state.Add(ToLine("10:00:00 485 Connect: ppp0 <--> /dev/ttyS0"));
    saved = state.Save();
  }
  // Tries every length from 0 to two below the full one; the text that lacks just its last
  // character is left out. Writing cut + 1 avoids the wrap that size() - 1 would give for an empty
  // text.
  for (std::size_t cut = 0; cut + 1 < saved.size(); ++cut) {
    const auto loaded = PppdConnections::Load(saved.substr(0, cut));
    // A shortened text may still load, but it must not pass for the whole: what it loads has to
    // save as something else.
    if (loaded) {
      EXPECT_NE(loaded->Save(), saved) << cut;
    }
  }
  EXPECT_FALSE(PppdConnections::Load("pppd-connections 1\nnext x\n"));
  EXPECT_FALSE(PppdConnections::Load("something else"));
}

}  // namespace
