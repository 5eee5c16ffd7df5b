/*
 * Checks that a source is found by its exact key, that an unknown key gives the first source added
 * from Find but null from FindExactly, and that keys are listed in the order added.
 */
#include "ingest/ConnectionSourceList.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/FakeSource.h"

namespace {

ConnectionSourceList ThreeSources() {
  ConnectionSourceList sources;
  sources.Add(std::make_unique<FakeSource>("driver", "Driver", "Driver"));
  sources.Add(std::make_unique<FakeSource>("journal", "Journal", "Journal"));
  sources.Add(std::make_unique<FakeSource>("modem", "Modem", "Modem"));
  return sources;
}

TEST(ConnectionSourceList, FindsASourceByItsKey) {
  const ConnectionSourceList sources = ThreeSources();
  EXPECT_STREQ(sources.Find("modem").Key(), "modem");
  EXPECT_EQ(sources.FindExactly("journal"), &sources.Find("journal"));
}

TEST(ConnectionSourceList, AKeyNoSourceHasIsTheFirst) {
  const ConnectionSourceList sources = ThreeSources();
  // Case and spaces count: "Driver" differs from a key by its capital, "modem " by the space at
  // its end.
  for (const char* key : {"", "files", "Driver", "modem "}) {
    EXPECT_EQ(&sources.Find(key), &sources.Default()) << key;
    EXPECT_EQ(sources.FindExactly(key), nullptr) << key;
  }
  EXPECT_STREQ(sources.Default().Key(), "driver");
}

TEST(ConnectionSourceList, NamesItsKeysInOrder) { EXPECT_EQ(ThreeSources().KeyList(), "driver, journal, modem"); }

}  // namespace
