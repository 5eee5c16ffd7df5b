// Every state a power cut may leave during each workflow that writes the program's
// files: the next start loses no stored event, stores every driver-log line once
// and finds each replaced file old or new. CRASH_STATES_SECONDS sets the time for
// all workflows together (default 9).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "crash/CrashExplorer.h"

namespace {

// An equal share of the time left: what one workflow leaves over goes to the next
// ones run in the same process.
std::chrono::steady_clock::duration Budget() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point kFirst = Clock::now();
  static std::size_t started = 0;
  const char* text = std::getenv("CRASH_STATES_SECONDS");
  const auto total = std::chrono::duration<double>(text ? std::atof(text) : 9.0);
  const std::size_t left =
      std::max<std::size_t>(1, CrashWorkflows().size() - std::min(started++, CrashWorkflows().size() - 1));
  return std::chrono::duration_cast<Clock::duration>((total - (Clock::now() - kFirst)) / static_cast<double>(left));
}

class CrashStatesTest : public ::testing::TestWithParam<CrashWorkflow> {};

TEST_P(CrashStatesTest, NextStartLosesAndDoublesNothing) {
  const auto budget = Budget();
  CrashExplorer explorer(GetParam());
  const CrashReport report = explorer.Explore(budget);
  std::cout << GetParam().name << ": " << report.states << " crash states, " << report.checked << " checked, "
            << report.violations.size() << " violations (" << report.distinct << " different sets of files run)\n";
  EXPECT_GT(report.checked, 0u);
  for (std::size_t i = 0; i < report.violations.size() && i < 3; ++i) ADD_FAILURE() << report.violations[i];
}

INSTANTIATE_TEST_SUITE_P(Workflows, CrashStatesTest, ::testing::ValuesIn(CrashWorkflows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
