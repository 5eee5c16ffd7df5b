/*
 * Loads recorder settings from a store in memory and checks both the values and the list of
 * problems, where a refused interval falls back to the default and adds one problem.
 */
#include "ingest/live/RecorderSettings.h"

#include <gtest/gtest.h>

#include "platform/MemorySettingsStore.h"

namespace {

struct IntervalCase {
  const char* name;
  const char* stored;  // nullptr: no key
  int seconds;
  bool problem;
};

class RecorderInterval : public ::testing::TestWithParam<IntervalCase> {};

// Whole seconds up to a day are taken: 86400 passes, 86401 gives 300 and a problem, and "2.5" is
// refused, not cut to 2.
TEST_P(RecorderInterval, IsReadOrKeepsItsDefault) {
  MemorySettingsStore store;
  // A null leaves the key out, which is no problem; an empty text is stored and counts as one.
  if (GetParam().stored) store.sections["Recorder"]["iCheckpointSeconds"] = GetParam().stored;
  std::vector<std::string> problems;
  EXPECT_EQ(LoadRecorderSettings(store, problems).checkpointSeconds, GetParam().seconds);
  EXPECT_EQ(problems.size(), GetParam().problem ? 1u : 0u);
}

// clang-format off
const IntervalCase kIntervals[] = {
    {"Missing",       nullptr, 300, false},
    {"TwoSeconds",    "2",     2,   false},
    {"ADay",          "86400", 86400, false},
    {"Zero",          "0",     300, true},
    {"Negative",      "-5",    300, true},
    {"MoreThanADay",  "86401", 300, true},
    {"Text",          "five",  300, true},
    {"Fraction",      "2.5",   300, true},
    {"Empty",         "",      300, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, RecorderInterval, ::testing::ValuesIn(kIntervals),
                         [](const auto& info) { return info.param.name; });

TEST(RecorderSettings, ReadsTheChosenLinks) {
  MemorySettingsStore store;
  // The comma separates names; the space after it is dropped, while the one inside "Office VPN"
  // stays.
  store.sections["Recorder"]["sAlsoCountLinks"] = "eth1, Office VPN";
  store.sections["Recorder"]["sNeverCountLinks"] = "wwan1";
  std::vector<std::string> problems;
  const RecorderSettings s = LoadRecorderSettings(store, problems);
  EXPECT_EQ(s.choices.alsoCount, (std::vector<std::string>{"eth1", "Office VPN"}));
  EXPECT_EQ(s.choices.neverCount, (std::vector<std::string>{"wwan1"}));
  EXPECT_TRUE(problems.empty());
}

}  // namespace
