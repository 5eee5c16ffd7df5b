/*
 * Checks how the flag for following the desktop's look is read from and written to a settings
 * store. Each test fills a fresh in-memory store, calls the load or save function and compares the
 * result, or the store's journal of writes.
 */
#include "settings/DesktopLookSetting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/MemorySettingsStore.h"

namespace {

struct StoredLook {
  std::optional<std::string> stored;  // nothing: no key
  bool follow;
};

class DesktopLookStored : public testing::TestWithParam<StoredLook> {};

TEST_P(DesktopLookStored, ReadsAsTheFlagItHoldsOrTheClassicLook) {
  MemorySettingsStore store;
  // No value means no key at all, which is a different case from a key holding an empty text.
  if (GetParam().stored) store.sections["Look"]["bFollowDesktop"] = *GetParam().stored;
  EXPECT_EQ(LoadFollowDesktopLook(store), GetParam().follow);
}

// Blanks around the word are ignored and 1 counts as true, while yes and the lone byte 0xff read
// as false.
INSTANTIATE_TEST_SUITE_P(Texts, DesktopLookStored,
                         testing::Values(StoredLook{std::nullopt, false}, StoredLook{"True", true},
                                         StoredLook{"False", false}, StoredLook{" true ", true}, StoredLook{"1", true},
                                         StoredLook{"0", false}, StoredLook{"", false}, StoredLook{"yes", false},
                                         StoredLook{"\xff", false}));

TEST(DesktopLookSetting, IsWrittenOnlyWhenItChanges) {
  MemorySettingsStore store;
  EXPECT_TRUE(SaveFollowDesktopLook(store, false));
  EXPECT_TRUE(store.journal.empty());  // a file that never had it stays without it
  // Of these three saves the middle one finds the flag already set, so the journal gets two lines.
  EXPECT_TRUE(SaveFollowDesktopLook(store, true));
  EXPECT_TRUE(SaveFollowDesktopLook(store, true));
  EXPECT_TRUE(SaveFollowDesktopLook(store, false));
  EXPECT_EQ(store.journal,
            (std::vector<std::string>{"write Look/bFollowDesktop=True", "write Look/bFollowDesktop=False"}));
  EXPECT_FALSE(LoadFollowDesktopLook(store));
}

TEST(DesktopLookSetting, AKeyThatCannotBeWrittenIsReported) {
  MemorySettingsStore store;
  store.brokenKeys.insert("Look/bFollowDesktop");
  EXPECT_FALSE(SaveFollowDesktopLook(store, true));
}

}  // namespace
