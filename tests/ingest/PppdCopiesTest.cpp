// pppd's record of a connection the recorder stored is taken for it, and nothing else is.
#include "ingest/PppdCopies.h"

#include <gtest/gtest.h>

#include "types/EventCodes.h"

namespace {

const DateTime kBase = *MakeDateTime(2026, 5, 4, 10, 0, 0);

DateTime At(std::int64_t seconds) { return DateTime{kBase.seconds + seconds}; }

// pppd's batch: connections [start, end) as the seconds after kBase; an end of -1 is none yet.
std::vector<LogEvent> Batch(const std::vector<std::pair<std::int64_t, std::int64_t>>& connections) {
  std::vector<LogEvent> events;
  for (const auto& [start, end] : connections) {
    events.push_back({At(start), EV_IPCP_UP, 0});
    if (end < 0) continue;
    events.push_back({At(end), EV_BYTES_TRANSMITTED, 100});
    events.push_back({At(end), EV_BYTES_RECEIVED, 200});
    events.push_back({At(end), EV_IPCP_DOWN, 0});
  }
  return events;
}

std::vector<std::int64_t> Starts(const std::vector<LogEvent>& events) {
  std::vector<std::int64_t> starts;
  for (const LogEvent& e : events)
    if (e.code == EV_IPCP_UP) starts.push_back(e.time.seconds - kBase.seconds);
  return starts;
}

struct CopyCase {
  const char* name;
  std::vector<std::pair<std::int64_t, std::int64_t>> pppd;
  std::vector<std::pair<std::int64_t, std::int64_t>> recorded;
  std::vector<std::int64_t> kept;  // the starts of pppd's connections that stay
  std::size_t spansLeft;
};

class PppdCopies : public ::testing::TestWithParam<CopyCase> {};

TEST_P(PppdCopies, TakesOutWhatTheRecorderStored) {
  const CopyCase& c = GetParam();
  std::vector<LogEvent> events = Batch(c.pppd);
  std::vector<ConnectionSpan> spans;
  for (const auto& [start, end] : c.recorded) spans.push_back({At(start), At(end)});
  DropPppdCopies(events, spans);
  EXPECT_EQ(Starts(events), c.kept);
  EXPECT_EQ(spans.size(), c.spansLeft);
}

const CopyCase kCases[] = {
    // pppd's "Connect:" comes before the link is up for NetworkManager, its end a little after.
    {"TheSameConnectionBySeconds", {{0, 3600}}, {{9, 3598}}, {}, 0},
    {"SlowAuthenticationStillTheSame", {{0, 3600}}, {{110, 3700}}, {}, 0},
    {"BeyondTheToleranceIsAnother", {{0, 3600}}, {{130, 3600}}, {0}, 1},
    // A redial at once: the next connection overlaps nothing the recorder stored of the first.
    {"AQuickRedialIsAnotherConnection", {{0, 40}, {45, 300}}, {{5, 38}}, {45}, 0},
    {"EachSpanOnceTheNearest", {{0, 600}, {2, 601}}, {{3, 600}}, {0}, 0},
    {"TwoConnectionsTwoSpans", {{0, 600}, {1000, 2000}}, {{4, 601}, {1006, 1999}}, {}, 0},
    {"AConnectionStillOpenIsKept", {{0, -1}}, {{3, 600}}, {0}, 1},
    {"OnlyTheStoredOneGoes", {{0, 600}, {1000, 2000}}, {{1004, 2001}}, {0}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, PppdCopies, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PppdCopiesText, KeepsTheNewestAndPassesOverDamage) {
  std::vector<ConnectionSpan> spans;
  for (std::size_t i = 0; i < kMaxPppdCopies + 3; ++i)
    spans.push_back({At(static_cast<std::int64_t>(i) * 100), At(static_cast<std::int64_t>(i) * 100 + 50)});
  const auto read = ParsePppdCopies(SerializePppdCopies(spans));
  ASSERT_EQ(read.size(), kMaxPppdCopies);
  EXPECT_EQ(read.front(), spans[3]);
  EXPECT_EQ(read.back(), spans.back());
  const std::string text = std::to_string(At(0).seconds) + " " + std::to_string(At(9).seconds) + "\nnonsense\n5 x\n" +
                           std::to_string(At(20).seconds) + " " + std::to_string(At(10).seconds) + "\n";
  EXPECT_EQ(ParsePppdCopies(text), (std::vector<ConnectionSpan>{{At(0), At(9)}}));
  EXPECT_TRUE(SerializePppdCopies({}).empty());
}

}  // namespace
