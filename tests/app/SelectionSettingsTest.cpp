/*
 * Checks how the chosen period is kept in the settings and when two texts make up a period. Saving
 * writes four texts to the section "Sel", loading reads them back leniently, and ValidatePeriod
 * judges the dates on their own. No window model is needed: a settings store in memory and fixed
 * ISO formats are enough.
 */
#include <gtest/gtest.h>

#include "app/core/SelectionSettings.h"
#include "platform/FixedRegionalFormats.h"
#include "platform/MemorySettingsStore.h"

namespace {

TEST(SelectionSettings, AbsentKeysGiveTheDefaults) {
  MemorySettingsStore store;
  EXPECT_EQ(LoadSelection(store, FixedRegionalFormats{}), SelectionSettings{});
}

// The stored texts are compared as well as the values read back, since a mistake made alike in
// saving and loading would otherwise go unseen.
TEST(SelectionSettings, SavedAsTextAndReadBack) {
  MemorySettingsStore store;
  const SelectionSettings saved{true, "1998-03-01", "1998-03-31", true};
  ASSERT_TRUE(SaveSelection(store, saved));
  EXPECT_EQ(store.sections["Sel"], (std::map<std::string, std::string>{{"fSelEnabled", "True"},
                                                                       {"vSelStartDate", "1998-03-01"},
                                                                       {"vSelEndDate", "1998-03-31"},
                                                                       {"fSelToEnd", "True"}}));
  EXPECT_EQ(LoadSelection(store, FixedRegionalFormats{}), saved);
}

// Case does not matter for the words, and a number counts as true unless it is zero, so "-1" is
// true. Other text, "yes" and the empty text among it, gives false rather than an error.
TEST(SelectionSettings, FlagsThatAreNoFlagsCountAsFalse) {
  const struct {
    const char* text;
    bool flag;
  } cases[] = {{"True", true}, {"false", false}, {"TRUE", true}, {"1", true},
               {"0", false},   {"yes", false},   {"", false},    {"-1", true}};
  for (const auto& c : cases) {
    // A new store for each case keeps the flags of the case before out of it.
    MemorySettingsStore store;
    store.sections["Sel"]["fSelEnabled"] = c.text;
    store.sections["Sel"]["fSelToEnd"] = c.text;
    const SelectionSettings s = LoadSelection(store, FixedRegionalFormats{});
    EXPECT_EQ(s.periodShownAtExit, c.flag) << c.text;
    EXPECT_EQ(s.toEndOfLog, c.flag) << c.text;
  }
}

// "End of log" lifts the demands on the to date only; the from date must be a real day either way,
// so 30 February is refused.
TEST(ValidatePeriod, FromMustBeADateAndToNotBeforeIt) {
  const struct {
    const char* from;
    const char* to;
    bool toEnd;
    bool valid;
  } cases[] = {
      {"1998-03-03", "1998-03-03", false, true},  // the same day
      {"1998-03-03", "1998-03-31", false, true},
      {"1998-03-04", "1998-03-03", false, false},
      {"1998-03-04", "1998-03-03", true, true},  // "End of log" ignores the to box
      {"1998-03-04", "", true, true},
      {"", "1998-03-03", true, false},
      {"1998-03-03", "nonsense", false, false},
      {"1998-02-30", "1998-03-03", false, false},
  };
  const FixedRegionalFormats formats;
  for (const auto& c : cases)
    EXPECT_EQ(ValidatePeriod(c.from, c.to, c.toEnd, formats), c.valid) << c.from << " " << c.to << " " << c.toEnd;
}

}  // namespace
