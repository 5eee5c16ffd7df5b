// The first start takes the first source of the list that is found on this system.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "ModelFixture.h"
#include "ingest/ConnectionSourceSettings.h"
#include "support/FakeSource.h"

namespace {

// Sources have to be offered before Start(), which searches them in the order added. Each fake
// counts its searches and keeps the settings it was imported with.
struct FirstStartChoice : ModelFixture {
  // Adds a source to the list the start offers; found: what it finds, or nothing.
  FakeSource& Offer(const std::string& key, std::optional<FoundSource> found = std::nullopt) {
    auto source = std::make_unique<FakeSource>(key, key, key, std::move(found));
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // where it is, so the returned reference stays usable while the list holds the source.
    FakeSource& added = *source;
    sources.Add(std::move(source));
    return added;
  }
  bool SaidInStatusBar(const std::string& text) const {
    const auto texts = StatusTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};

TEST_F(FirstStartChoice, TheFirstSourceFoundInTheListsOrderIsStoredAndSaid) {
  FakeSource& standard = Offer("standard");
  FakeSource& absent = Offer("absent");
  Offer("modem", FoundSource{"/var/log/modem.log", "Connections are read from the modem's log."});
  FakeSource& later = Offer("later", FoundSource{"", "Not this one."});
  Start();
  const ConnectionSourceSettings chosen = LoadConnectionSource(settings);
  EXPECT_TRUE(chosen.chosen);
  EXPECT_EQ(chosen.key, "modem");
  EXPECT_EQ(chosen.logFile, "/var/log/modem.log");
  EXPECT_TRUE(SaidInStatusBar("Connections are read from the modem's log."));
  EXPECT_EQ(standard.searched, 1);
  EXPECT_EQ(absent.searched, 1);
  // The search stops at the first hit, so a source further down is not even asked.
  EXPECT_EQ(later.searched, 0);
  EXPECT_TRUE(later.imported.empty());
}

TEST_F(FirstStartChoice, AFoundSourceWithoutALogKeepsTheStoredLogFile) {
  Offer("standard");
  Offer("journal-like", FoundSource{"", "Found."});
  Start();
  EXPECT_EQ(LoadConnectionSource(settings).key, "journal-like");
  // An empty log path in the find does not overwrite the setting, which here is still the default.
  EXPECT_EQ(LoadConnectionSource(settings).logFile, kDefaultPppdLogFile);
}

TEST_F(FirstStartChoice, TheDefaultFoundFirstIsNotStored) {
  Offer("standard", FoundSource{});
  FakeSource& other = Offer("other", FoundSource{"", "Not this one."});
  Start();
  // The default needs no entry in the settings, yet finding it ends the search just the same.
  EXPECT_FALSE(LoadConnectionSource(settings).chosen);
  EXPECT_EQ(other.searched, 0);
}

TEST_F(FirstStartChoice, NothingFoundStoresNothing) {
  Offer("standard");
  Offer("other");
  Start();
  EXPECT_FALSE(LoadConnectionSource(settings).chosen);
}

TEST_F(FirstStartChoice, TheChosenSourceIsImportedWithTheStoredLogFile) {
  Offer("standard");
  FakeSource& modem = Offer("modem", FoundSource{"/var/log/modem.log", "Found."});
  Start();
  // Guards the calls to back() below, which are undefined on an empty list.
  ASSERT_FALSE(modem.imported.empty());
  EXPECT_EQ(modem.imported.back().key, "modem");
  EXPECT_EQ(modem.imported.back().logFile, "/var/log/modem.log");
}

}  // namespace
