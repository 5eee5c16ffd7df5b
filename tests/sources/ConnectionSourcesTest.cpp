// The program's list of sources: the stored keys and texts users have, in order.
#include "sources/ConnectionSources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ImportFixture.h"

namespace {

TEST(ConnectionSources, TheDriversLogJournalLogFilesAndNetworkManagerInThisOrder) {
  ImportFixture f;
  // The fixture is declared first, so it is destroyed after the sources made from its file system
  // and system.
  const ConnectionSourceList sources = MakeConnectionSources({f.fs, f.system});
  std::vector<std::string> keys, names;
  for (const auto& source : sources) {
    // Copied into std::string, so the comparisons below look at characters and not at pointers.
    keys.emplace_back(source->Key());
    names.emplace_back(source->Name());
  }
  // Vector equality checks length as well as order: a fifth source or two swapped ones would fail
  // here.
  EXPECT_EQ(keys, (std::vector<std::string>{"driver", "journal", "files", "networkmanager"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Windows dial-up driver log", "System journal (pppd)",
                                             "pppd log files:", "NetworkManager (live)"}));
  EXPECT_STREQ(sources.Default().Key(), "driver");
  // Only the driver's logging is the program's to switch; only the files take a path.
  EXPECT_TRUE(sources.Find("driver").HasLoggingSwitch());
  EXPECT_FALSE(sources.Find("journal").HasLoggingSwitch());
  EXPECT_FALSE(sources.Find("files").HasLoggingSwitch());
  EXPECT_FALSE(sources.Find("networkmanager").HasLoggingSwitch());
  EXPECT_FALSE(sources.Find("networkmanager").TakesLogFile());
  EXPECT_FALSE(sources.Find("driver").TakesLogFile());
  EXPECT_FALSE(sources.Find("journal").TakesLogFile());
  EXPECT_TRUE(sources.Find("files").TakesLogFile());
}

TEST(ConnectionSources, WithoutTheirReadersThePppdSourcesReadNothing) {
  ImportFixture f;
  // Only the file system and the system are handed over, with no reader for the journal or the
  // files.
  const ConnectionSourceList sources = MakeConnectionSources({f.fs, f.system});
  // A path and a known key are given, yet the import must come back with ok false.
  EXPECT_FALSE(sources.Find("journal").Import({"journal", "/var/log/syslog", true}).ok);
  EXPECT_FALSE(sources.Find("files").Import({"files", "/var/log/syslog", true}).ok);
  // The outer Find picks a source by key; the inner one, without arguments, is that source's own
  // search and must give a false result.
  EXPECT_FALSE(sources.Find("journal").Find());
  EXPECT_FALSE(sources.Find("files").Find());
}

}  // namespace
