/*
 * Checks which network links have their traffic counted, judged from a link's kind, its metered
 * states and the user's choices. Each row of a table pairs a link and choices with the expected
 * verdict, and one parameterised test puts it through CountsLink. In those rows a never-count
 * entry beats an also-count entry, and a PPP link left to pppd stays uncounted even when it is
 * named. Plain tests cover the raw inputs: NetworkManager's numbers and comma-separated name
 * lists.
 */
#include "ingest/live/CountedLinks.h"

#include <gtest/gtest.h>

namespace {

struct CountedCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  LinkTraits link;
  // Filled in order: names to count as well, names never to count, and whether pppd's log is the
  // chosen source. A plain {} leaves both lists empty and the flag false.
  LinkChoices choices;
  bool counted;
};

class CountedLinks : public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountedLinks, CountsTheLinksThatCost) {
  EXPECT_EQ(CountsLink(GetParam().link, GetParam().choices), GetParam().counted);
}

// The three identities are fixed, so a row's lists match by interface ("wlan0"), by connection
// name or by UUID. Changing one here silently alters what the naming rows test.
LinkTraits Link(LinkKind kind, Metered device, Metered connection = Metered::Unknown) {
  return {kind, device, connection, "wlan0", "Phone hotspot", "5b0d8c1e-0000-4000-8000-000000000001"};
}

// A modem of unknown cost is counted by its kind, so with pppd's log chosen only the interface
// name can turn the verdict: "ppp0" is left out, while "wwan0" and "pppoe-wan" still count.
LinkTraits PppModem(const char* interfaceName) {
  LinkTraits link = Link(LinkKind::Modem, Metered::Unknown);
  link.interfaceName = interfaceName;
  return link;
}

// clang-format off
const CountedCase kCases[] = {
    {"MeteredWifi",              Link(LinkKind::Other, Metered::Yes), {}, true},
    {"GuessedMeteredWifi",       Link(LinkKind::Other, Metered::GuessYes), {}, true},
    {"MeteredConnection",        Link(LinkKind::Other, Metered::Unknown, Metered::Yes), {}, true},
    {"PlainWifi",                Link(LinkKind::Other, Metered::Unknown), {}, false},
    {"GuessedNotMetered",        Link(LinkKind::Other, Metered::GuessNo), {}, false},
    {"NotMetered",               Link(LinkKind::Other, Metered::No), {}, false},
    {"ModemOfUnknownCost",       Link(LinkKind::Modem, Metered::Unknown), {}, true},
    {"ModemGuessedFree",         Link(LinkKind::Modem, Metered::GuessNo), {}, true},
    {"Ppp",                      Link(LinkKind::Ppp, Metered::Unknown), {}, true},
    {"Bluetooth",                Link(LinkKind::Bluetooth, Metered::Unknown), {}, true},
    // pppd's log is the chosen source and stores what pppd runs: never a second time here.
    {"PppLeftToPppd",            Link(LinkKind::Ppp, Metered::Yes), {{}, {}, true}, false},
    {"PppNamedLeftToPppd",       Link(LinkKind::Ppp, Metered::Yes), {{"wlan0"}, {}, true}, false},
    {"ModemThroughPppLeftToPppd", PppModem("ppp0"), {{}, {}, true}, false},
    {"ModemOnWwanCountedBesidePppd", PppModem("wwan0"), {{}, {}, true}, true},
    {"ModemThroughPppWhenLive",  PppModem("ppp0"), {}, true},
    {"AnInterfaceOnlyNamedLikePpp", PppModem("pppoe-wan"), {{}, {}, true}, true},
    {"BluetoothBesidePppd",      Link(LinkKind::Bluetooth, Metered::Unknown), {{}, {}, true}, true},
    // The user said the connection costs nothing: no guess about the device overrides it.
    {"ModemTheUserCallsFree",    Link(LinkKind::Modem, Metered::GuessYes, Metered::No), {}, false},
    {"AlsoCountByInterface",     Link(LinkKind::Other, Metered::No), {{"wlan0"}, {}}, true},
    {"AlsoCountByName",          Link(LinkKind::Other, Metered::Unknown), {{"Phone hotspot"}, {}}, true},
    {"AlsoCountByUuid",          Link(LinkKind::Other, Metered::Unknown), {{"5b0d8c1e-0000-4000-8000-000000000001"}, {}}, true},
    {"AlsoCountAnother",         Link(LinkKind::Other, Metered::Unknown), {{"eth0"}, {}}, false},
    {"NeverCountWinsOverMetered",Link(LinkKind::Modem, Metered::Yes), {{}, {"wlan0"}}, false},
    {"NeverCountWinsOverAlso",   Link(LinkKind::Other, Metered::Yes), {{"wlan0"}, {"Phone hotspot"}}, false},
    {"AnEmptyNameNamesNothing",  LinkTraits{LinkKind::Other, Metered::Unknown, Metered::Unknown, "", "", ""}, {{""}, {}}, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, CountedLinks, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(CountedLinks, ReadsNetworkManagersNumbers) {
  EXPECT_EQ(LinkKindOfDeviceType(8), LinkKind::Modem);
  EXPECT_EQ(LinkKindOfDeviceType(23), LinkKind::Ppp);
  EXPECT_EQ(LinkKindOfDeviceType(5), LinkKind::Bluetooth);
  EXPECT_EQ(LinkKindOfDeviceType(2), LinkKind::Other);   // Wi-Fi
  EXPECT_EQ(LinkKindOfDeviceType(12), LinkKind::Other);  // ADSL: a line of its own, seldom paid by the byte
  // A type number not known falls back to Other, which is counted only if metered or named.
  EXPECT_EQ(LinkKindOfDeviceType(999), LinkKind::Other);
  EXPECT_EQ(MeteredOf(1), Metered::Yes);
  EXPECT_EQ(MeteredOf(3), Metered::GuessYes);
  EXPECT_EQ(MeteredOf(4), Metered::GuessNo);
  EXPECT_EQ(MeteredOf(77), Metered::Unknown);
  // The connection's own setting has a separate numbering from the device's state, with -1 for
  // unknown.
  EXPECT_EQ(MeteredOfSetting(-1), Metered::Unknown);
  EXPECT_EQ(MeteredOfSetting(1), Metered::Yes);
  EXPECT_EQ(MeteredOfSetting(2), Metered::No);
}

TEST(CountedLinks, ReadsListsOfNames) {
  // Splitting at commas gives four pieces; blanks and tabs around a piece go, the space inside
  // "Phone hotspot" stays, and the two pieces left empty are dropped.
  EXPECT_EQ(ParseLinkNames(" wwan0 ,Phone hotspot,, \t"), (std::vector<std::string>{"wwan0", "Phone hotspot"}));
  EXPECT_TRUE(ParseLinkNames("").empty());
}

}  // namespace
