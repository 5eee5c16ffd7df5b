#include "ingest/live/LinkCounter.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct CounterCase {
  const char* name;
  std::uint64_t last, now;
  std::int64_t elapsedSeconds;
  std::uint64_t maxBytesPerSecond;
  CounterStep expected;
};

class LinkCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(LinkCounter, CountsWhatTheLinkCouldCarry) {
  const CounterCase& c = GetParam();
  EXPECT_EQ(AdvanceCounter(c.last, c.now, c.elapsedSeconds, c.maxBytesPerSecond), c.expected);
}

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kRate = 1000;  // bytes a second, so the allowances are easy to see

// clang-format off
const CounterCase kCases[] = {
    {"Steady",                 5000, 8000, 10, kRate, {3000, CounterChange::Steady}},
    {"NotMoved",               5000, 5000, 10, kRate, {0, CounterChange::Steady}},
    // 10 s at 1000 B/s and a second's slack is the most.
    {"AtTheLimit",             0, 11 * kRate, 10, kRate, {11 * kRate, CounterChange::Steady}},
    {"JustBeyondTheLimit",     0, 11 * kRate + 1, 10, kRate, {0, CounterChange::Implausible}},
    {"FellBackToZero",         900000, 0, 10, kRate, {0, CounterChange::Restarted}},
    // A device made anew counts from zero: what it counted since is added, never subtracted.
    {"FellBackAndCountedOn",   900000, 4000, 10, kRate, {4000, CounterChange::Restarted}},
    {"FellBackToTooMuch",      kMax, kMax - 1, 10, kRate, {0, CounterChange::Implausible}},
    {"ClockWentBack",          100, 200, -50, kRate, {100, CounterChange::Steady}},
    {"NoTimeOnlySlack",        0, kRate, 0, kRate, {kRate, CounterChange::Steady}},
    {"NoTimeBeyondTheSlack",   0, kRate + 1, 0, kRate, {0, CounterChange::Implausible}},
    // The largest counters and the longest times never overflow the allowance.
    {"HugeTimeHugeJump",       0, kMax, std::numeric_limits<std::int64_t>::max(), kMaxLinkBytesPerSecond, {kMax, CounterChange::Steady}},
    {"DefaultRateADayOfTraffic", 1, 1 + 86400ull * 100'000'000, 86400, kMaxLinkBytesPerSecond, {86400ull * 100'000'000, CounterChange::Steady}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, LinkCounter, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
