#include "ingest/live/LiveConnections.h"

#include <gtest/gtest.h>

#include "store/SessionTableBuilder.h"
#include "types/EventCodes.h"

namespace {

const DateTime kBase = *MakeDateTime(2026, 3, 2, 9, 0, 0);

// One look at the links, or a new run of the recorder on the boot named.
struct Step {
  std::int64_t wall = 0;    // seconds after kBase
  std::int64_t steady = 0;  // seconds since boot
  std::vector<LinkReading> up{};
  bool allKnown = true;
  const char* restartOnBoot = nullptr;  // the recorder stopped here and starts again (cursor saved and loaded)
};

struct Ended {
  std::int64_t start, end;  // seconds after kBase
  std::int64_t sent, received;
};

struct ScenarioCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<Ended> ended;
  std::vector<std::string> stillUp;
};

LinkReading Up(const char* key, std::optional<std::uint64_t> sent, std::optional<std::uint64_t> received,
               const char* source = "statistics", const char* activation = "7") {
  return {key, activation, source, sent, received};
}
LinkReading Down(const char* key, std::uint64_t sent, std::uint64_t received) {
  LinkReading r = Up(key, sent, received);
  r.down = true;
  return r;
}
// A link whose counters (and perhaps its time) count from its start: a bearer, a PPP interface.
LinkReading FromStart(const char* key, std::uint64_t sent, std::uint64_t received,
                      std::optional<std::int64_t> upSeconds = std::nullopt, const char* activation = "7") {
  LinkReading r = Up(key, sent, received, "bearer", activation);
  r.countsFromStart = true;
  r.upSeconds = upSeconds;
  return r;
}
LinkReading LeftToPppd(const char* key) {
  LinkReading r{key};
  r.leftToPppd = true;
  return r;
}
Step At(std::int64_t t, std::vector<LinkReading> up, bool allKnown = true) {
  return {t, 1000 + t, std::move(up), allKnown};
}
Step Restart(std::int64_t t, const char* boot) { return {t, 1000 + t, {}, true, boot}; }

class LiveScenario : public ::testing::TestWithParam<ScenarioCase> {};

TEST_P(LiveScenario, StoresEachConnectionOnceWithItsCounts) {
  const ScenarioCase& c = GetParam();
  LiveConnections live(1'000'000);  // 1 MB/s: a jump beyond it is no traffic
  live.BeginRun("boot-a");
  std::vector<EndedConnection> ended;
  for (const Step& s : c.steps) {
    if (s.restartOnBoot) {
      // What ended so far is stored by the checkpoint that saves the cursor.
      for (const EndedConnection& e : live.Ended()) ended.push_back(e);
      std::vector<LogEvent> ignored;
      live.TakeEvents(ignored);
      auto loaded = LiveConnections::Load(live.Save(), 1'000'000);
      ASSERT_TRUE(loaded) << live.Save();
      live = std::move(*loaded);
      live.BeginRun(s.restartOnBoot);
      continue;
    }
    live.Update(s.up, s.allKnown, Moment{DateTime{kBase.seconds + s.wall}, s.steady});
  }
  for (const EndedConnection& e : live.Ended()) ended.push_back(e);
  std::vector<Ended> got;
  for (const EndedConnection& e : ended)
    got.push_back({e.start.seconds - kBase.seconds, e.end.seconds - kBase.seconds, e.transmitted, e.received});
  ASSERT_EQ(got.size(), c.ended.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].start, c.ended[i].start) << "connection " << i;
    EXPECT_EQ(got[i].end, c.ended[i].end) << "connection " << i;
    EXPECT_EQ(got[i].sent, c.ended[i].sent) << "connection " << i;
    EXPECT_EQ(got[i].received, c.ended[i].received) << "connection " << i;
  }
  std::vector<std::string> up;
  for (const LiveLink& l : live.Open()) up.push_back(l.key);
  EXPECT_EQ(up, c.stillUp);
}

const ScenarioCase kScenarios[] = {
    {"UpCountedDown",
     {At(0, {Up("wwan0", 100, 200)}), At(60, {Up("wwan0", 1100, 5200)}), At(120, {})},
     {{0, 120, 1000, 5000}},
     {}},
    {"LastCountersWhenGoingDown",
     {At(0, {Up("wwan0", 100, 200)}), At(60, {Up("wwan0", 1100, 5200)}), At(90, {Down("wwan0", 2100, 9200)})},
     {{0, 90, 2000, 9000}},
     {}},
    {"StillUpIsNotEnded", {At(0, {Up("wwan0", 0, 0)}), At(300, {Up("wwan0", 4000, 8000)})}, {}, {"wwan0"}},
    // A modem reset, a device made anew, a resume: what was counted stays, the new count is added.
    {"CounterFallsBackToZero",
     {At(0, {Up("wwan0", 1000, 1000)}), At(60, {Up("wwan0", 5000, 3000)}), At(120, {Up("wwan0", 300, 100)}),
      At(180, {Up("wwan0", 800, 600)}), At(240, {})},
     {{0, 240, 4000 + 300 + 500, 2000 + 100 + 500}},
     {}},
    // 60 s at 1 MB/s is at most 61 MB: a counter that leaps further is misread, and goes on from there.
    {"JumpBeyondTheLink",
     {At(0, {Up("wwan0", 0, 0)}), At(60, {Up("wwan0", 1000, 2000)}), At(120, {Up("wwan0", 1'000'000'000'000, 2500)}),
      At(180, {Up("wwan0", 1'000'000'000'500, 3000)}), At(240, {})},
     {{0, 240, 1500, 3000}},
     {}},
    {"CountsFromAnotherSourceGoOnFromTheirOwnZero",
     {At(0, {Up("wwan0", 100, 100)}), At(60, {Up("wwan0", 600, 700)}),
      At(120, {Up("wwan0", 900'000, 800'000, "kernel")}), At(180, {Up("wwan0", 901'000, 802'000, "kernel")}),
      At(240, {})},
     {{0, 240, 500 + 1000, 600 + 2000}},
     {}},
    {"ReadingsWithoutCountersTakeTheFirstValueAsBaseline",
     {At(0, {Up("wwan0", std::nullopt, std::nullopt)}), At(60, {Up("wwan0", 5000, std::nullopt)}),
      At(120, {Up("wwan0", 7000, 900)}), At(180, {Up("wwan0", 8000, 1900)}), At(240, {})},
     {{0, 240, 3000, 1000}},
     {}},
    // NetworkManager is off the bus: that says nothing of the links.
    {"DaemonGoneKeepsTheLinks",
     {At(0, {Up("wwan0", 0, 0)}), At(60, {}, false), At(120, {Up("wwan0", 3000, 4000)}), At(180, {})},
     {{0, 180, 3000, 4000}},
     {}},
    {"RestartWithTheLinkStillUpCountsWhatCameMeanwhile",
     {At(0, {Up("wwan0", 0, 0)}), At(60, {Up("wwan0", 1000, 2000)}), Restart(70, "boot-a"),
      At(600, {Up("wwan0", 9000, 12000)}), At(660, {})},
     {{0, 660, 9000, 12000}},
     {}},
    {"RestartAfterTheLinkWentDownEndsItAtItsLastReading",
     {At(0, {Up("wwan0", 0, 0)}), At(60, {Up("wwan0", 1000, 2000)}), Restart(70, "boot-a"), At(600, {})},
     {{0, 60, 1000, 2000}},
     {}},
    {"RestartOnAnotherBootEndsEveryLinkAtItsLastReading",
     {At(0, {Up("wwan0", 0, 0), Up("ppp0", 0, 0)}), At(60, {Up("wwan0", 1000, 2000), Up("ppp0", 10, 20)}),
      Restart(70, "boot-b"), At(600, {Up("wwan0", 50, 60)})},
     {{0, 60, 1000, 2000}, {0, 60, 10, 20}},
     {"wwan0"}},
    {"DownAndUpAgainIsTwoConnections",
     {At(0, {Up("ppp0", 0, 0)}), At(60, {Up("ppp0", 500, 700)}), At(120, {Up("ppp0", 40, 50, "statistics", "8")}),
      At(180, {Up("ppp0", 140, 250, "statistics", "8")}), At(240, {})},
     {{0, 60, 500, 700}, {120, 240, 100, 200}},
     {}},
    {"DownOfALinkNeverSeenUpStoresNothing", {At(0, {Down("wwan0", 100, 100)})}, {}, {}},
    {"TwoLinksEachTheirOwn",
     {At(0, {Up("wwan0", 0, 0)}), At(30, {Up("wwan0", 10, 10), Up("bnep0", 5, 5)}),
      At(60, {Up("wwan0", 20, 30), Down("bnep0", 105, 205)}), At(90, {})},
     {{30, 60, 100, 200}, {0, 90, 20, 30}},
     {}},
    // The clock is set back an hour while the link is up: the end as read, the length the steady clock's.
    {"ClockSetBack",
     {{0, 1000, {Up("wwan0", 0, 0)}}, {60 - 3600, 1060, {Up("wwan0", 10, 10)}}, {120 - 3600, 1120, {}}},
     {{-3600, 120 - 3600, 10, 10}},
     {}},
    // The recorder starts while the link is up: its traffic so far and its time are the link's.
    {"FirstSeenWhileUpCountsFromItsStart",
     {At(0, {FromStart("wwan0", 3000, 9000, 120)}), At(60, {FromStart("wwan0", 4000, 9500, 180)}), At(90, {})},
     {{-120, 90, 4000, 9500}},
     {}},
    {"FirstSeenWithoutItsTimeStartsWhenSeen",
     {At(0, {FromStart("ppp0", 3000, 9000)}), At(60, {FromStart("ppp0", 4000, 9500)}), At(90, {})},
     {{0, 90, 4000, 9500}},
     {}},
    // Up longer than the machine has been on is a daemon's fault: not before the boot.
    {"UpBeforeTheBootIsNotBelieved",
     {At(0, {FromStart("wwan0", 10, 20, 1'000'000)}), At(60, {})},
     {{-1000, 60, 10, 20}},
     {}},
    // A first count beyond what the link carried in its time is not traffic: it is the baseline.
    {"FirstCountBeyondTheLinkIsTheBaseline",
     {At(0, {FromStart("wwan0", 500'000'000, 20, 10)}), At(60, {FromStart("wwan0", 500'001'000, 120, 70)}), At(90, {})},
     {{-10, 90, 1000, 120}},
     {}},
    // Down and up again: the second connection counts from its own start too.
    {"AgainUpCountsFromItsOwnStart",
     {At(0, {FromStart("wwan0", 100, 100, 0)}), At(60, {FromStart("wwan0", 900, 700, 60)}),
      At(120, {FromStart("wwan0", 50, 60, 5, "8")}), At(180, {})},
     {{0, 60, 900, 700}, {115, 180, 50, 60}},
     {}},
    // pppd's log became the chosen source while the link was up: it stores the whole connection.
    {"LeftToPppdIsNotStored",
     {At(0, {Up("ppp0", 0, 0), Up("wwan0", 0, 0)}), At(60, {Up("ppp0", 500, 700), Up("wwan0", 5, 5)}),
      Restart(70, "boot-a"), At(80, {LeftToPppd("ppp0"), Up("wwan0", 9, 9)}), At(90, {})},
     {{0, 90, 9, 9}},
     {}},
    {"ClockSetForwardAfterThePowerCut",
     {At(0, {Up("wwan0", 0, 0)}), At(90, {Up("wwan0", 10, 20)}), Restart(100, "boot-b"), {86400, 50, {}}},
     {{0, 90, 10, 20}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, LiveScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

TEST(LiveConnections, SavesAndLoadsEveryField) {
  LiveConnections live;
  live.BeginRun("b0 with\tblanks%");
  live.Update({Up("Phone hotspot\n(wlan0)", 12, std::nullopt, "nm statistics", "")}, true, {kBase, 50});
  LinkReading ppp = Up("ppp0", 1, 2);
  ppp.pppdLogsIt = true;
  live.Update({Up("Phone hotspot\n(wlan0)", 5'000'000'012, std::nullopt, "nm statistics", ""), ppp}, true,
              {DateTime{kBase.seconds + 30}, 80});
  ASSERT_TRUE(live.Open()[1].pppdLogsIt);
  const std::string text = live.Save();
  const auto loaded = LiveConnections::Load(text);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Boot(), "b0 with\tblanks%");
  ASSERT_EQ(loaded->Open().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    LiveLink expected = live.Open()[i];
    expected.seen = false;  // not kept
    EXPECT_EQ(loaded->Open()[i], expected);
  }
  EXPECT_EQ(loaded->Save(), text);
  // One word a field, one line a link.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
}

class DamagedCursor : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedCursor, IsNoCursor) { EXPECT_FALSE(LiveConnections::Load(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedCursor,
    ::testing::Values("live 2\nboot b\n", "live 1\n", "live 1\nboot b", "live 1\nboot b\nboot c\n",
                      "live 1\nlink k a s 1 2 3 4 5 6 - -\n", "live 1\nboot b\nlink k a s 1 2 3 4 5 6 -\n",
                      "live 1\nboot b\nlink k a s 1 2 3 4 -5 6 - -\n", "live 1\nboot b\nlink k a s x 2 3 4 5 6 - -\n",
                      "live 1\nboot b\nlink k a s 1 2 3 4 5 6 - 99999999999999999999999\n",
                      "live 1\nboot b\nlink k%4 a s 1 2 3 4 5 6 - -\n", "live 1\nboot b\nlink % a s 1 2 3 4 5 6 - -\n",
                      "live 1\nboot b\nlink k a s 1 2 3 4 5 6 - -\nlink k a s 1 2 3 4 5 6 - -\n",
                      "live 1\nboot b\nlink k a s 999999999999999999 2 3 4 5 6 - -\n",
                      "live 1\nboot b\nlink k a s 1 2 3 4 5 6 - - ppp\n"));

// A cursor written before pppd's links were marked reads as links pppd does not log.
TEST(LiveConnections, ACursorOfBeforeLoads) {
  const auto loaded = LiveConnections::Load("live 1\nboot b\nlink k a s 1 2 3 4 5 6 - -\n");
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->Open().size(), 1u);
  EXPECT_FALSE(loaded->Open()[0].pppdLogsIt);
  EXPECT_EQ(loaded->Open()[0].transmitted, 5);
}

// What pppd's log holds too is marked as it ends, so that its import leaves it alone.
TEST(LiveConnections, AnEndedConnectionOfPppdsLinkIsMarked) {
  LiveConnections live;
  live.BeginRun("b");
  LinkReading ppp = Up("ppp0", 0, 0);
  ppp.pppdLogsIt = true;
  live.Update({ppp, Up("wwan0", 0, 0)}, true, {kBase, 10});
  live.Update({}, true, {DateTime{kBase.seconds + 60}, 70});
  ASSERT_EQ(live.Ended().size(), 2u);
  EXPECT_TRUE(live.Ended()[0].pppdLogsIt);
  EXPECT_FALSE(live.Ended()[1].pppdLogsIt);
}

TEST(LiveConnections, NoTextIsNoLinkUp) {
  const auto loaded = LiveConnections::Load("");
  ASSERT_TRUE(loaded);
  EXPECT_TRUE(loaded->Open().empty());
}

// A count beyond 31 bits goes in with its high part, and the rebuild gives it back whole.
TEST(LiveConnections, EventsRebuildTheConnection) {
  std::vector<LogEvent> events;
  AppendConnectionEvents({kBase, DateTime{kBase.seconds + 3600}, 5'000'000'000, 1234}, events);
  ASSERT_EQ(events.front(), (LogEvent{kBase, EV_IPCP_UP, 0}));
  ASSERT_EQ(events.back(), (LogEvent{DateTime{kBase.seconds + 3600}, EV_IPCP_DOWN, 0}));
  SessionTable table;
  BuildSessionTable(events, table);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].startTime, kBase);
  EXPECT_EQ(table[0].endTime, DateTime{kBase.seconds + 3600});
  EXPECT_EQ(table[0].transmitted, 5'000'000'000);
  EXPECT_EQ(table[0].received, 1234);
}

TEST(LiveConnections, NotesWhatWasOdd) {
  LiveConnections live(1'000'000);
  live.BeginRun("b");
  live.Update({Up("wwan0", 5000, 5000)}, true, {kBase, 0});
  live.Update({Up("wwan0", 10, 5010)}, true, {kBase, 10});
  const auto notes = live.TakeNotes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "wwan0: sent counter fell back; counted from zero again (5000 to 10)");
  EXPECT_TRUE(live.TakeNotes().empty());
}

}  // namespace
