/*
 * Decides whether a link's traffic is counted, from its kind, its metered states and the user's
 * two lists. The mapping functions turn NetworkManager's numbers into the enums and ParseLinkNames
 * splits a list into names; CountsLink then goes through its rules in order, and the first that
 * applies settles it. Nothing here keeps state.
 */
#include "ingest/live/CountedLinks.h"

#include <algorithm>

namespace {
bool Names(const std::vector<std::string>& names, const LinkTraits& link) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    // An empty name would match a link whose connection name or UUID is empty, so it names
    // nothing.
    return !name.empty() && (name == link.interfaceName || name == link.connectionId || name == link.connectionUuid);
  });
}

bool Costs(Metered m) { return m == Metered::Yes || m == Metered::GuessYes; }
}  // namespace

bool PppdRunsLink(const LinkTraits& link) {
  const std::string& name = link.interfaceName;
  // The length test keeps out a bare "ppp", since all_of holds for no characters: ppp0 passes, ppp
  // and ppp0a do not.
  const bool pppInterface = name.size() > 3 && name.compare(0, 3, "ppp") == 0 &&
                            std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
  return link.kind == LinkKind::Ppp || pppInterface;
}

bool CountsLink(const LinkTraits& link, const LinkChoices& choices) {
  if (Names(choices.neverCount, link)) return false;
  // Even a link the user names: counting it here too would store it twice.
  if (choices.pppLinksFromPppd && PppdRunsLink(link)) return false;
  if (Names(choices.alsoCount, link)) return true;
  // The user said no on the connection itself: that is stronger than a guess about the device.
  if (link.connectionMetered == Metered::No) return false;
  if (Costs(link.deviceMetered) || Costs(link.connectionMetered)) return true;
  // A modem, PPP or Bluetooth link counts even when its device says No.
  return link.kind != LinkKind::Other;
}

LinkKind LinkKindOfDeviceType(std::uint32_t deviceType) {
  switch (deviceType) {
    case 5: return LinkKind::Bluetooth;  // NM_DEVICE_TYPE_BT
    case 8: return LinkKind::Modem;      // NM_DEVICE_TYPE_MODEM
    case 23: return LinkKind::Ppp;       // NM_DEVICE_TYPE_PPP
    default: return LinkKind::Other;
  }
}

Metered MeteredOf(std::uint32_t value) {
  switch (value) {
    case 1: return Metered::Yes;
    case 2: return Metered::No;
    case 3: return Metered::GuessYes;
    case 4: return Metered::GuessNo;
    default: return Metered::Unknown;
  }
}

Metered MeteredOfSetting(std::int64_t value) {
  return value == 1 ? Metered::Yes : value == 2 ? Metered::No : Metered::Unknown;
}

// "wwan0, my link ,," gives "wwan0" and "my link": blanks inside a name stay, empty items go.
std::vector<std::string> ParseLinkNames(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    const auto comma = text.find(',');
    std::string_view name = text.substr(0, comma);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}
