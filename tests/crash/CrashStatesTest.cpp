// Every state a power cut may leave during each workflow that writes the program's
// files: the next start loses no stored event, stores every driver-log line once
// and finds each replaced file old or new. Every instant of every workflow is
// checked, with CRASH_STATES_SAMPLE states at each (default 16): every state where
// there are no more, else none and all of the unsynced changes and random others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "crash/CrashExplorer.h"

namespace {

std::uint64_t SamplePerInstant() {
  const char* text = std::getenv("CRASH_STATES_SAMPLE");
  const long long sample = text ? std::atoll(text) : 16;
  return sample > 2 ? static_cast<std::uint64_t>(sample) : 2;
}

class CrashStatesTest : public ::testing::TestWithParam<CrashWorkflow> {};

TEST_P(CrashStatesTest, NextStartLosesAndDoublesNothing) {
  CrashExplorer explorer(GetParam());
  const CrashReport report = explorer.Explore(SamplePerInstant());
  std::cout << GetParam().name << ": " << report.instants << " instants, " << report.states << " crash states, "
            << report.checked << " checked, " << report.violations.size() << " violations (" << report.distinct
            << " different sets of files run)\n";
  EXPECT_GT(report.instants, 1u);
  EXPECT_EQ(report.reached, report.instants) << "instants left unchecked";
  for (std::size_t i = 0; i < report.violations.size() && i < 3; ++i) ADD_FAILURE() << report.violations[i];
}

INSTANTIATE_TEST_SUITE_P(Workflows, CrashStatesTest, ::testing::ValuesIn(CrashWorkflows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
