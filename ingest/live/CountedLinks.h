#pragma once
// Which of the machine's links the recorder counts: by default those whose traffic
// costs, as NetworkManager tells (metered yes or guess-yes, on the device or on its
// connection), and every modem, PPP and Bluetooth link; the user may name others to
// count and some never to count.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class LinkKind { Modem, Ppp, Bluetooth, Other };

// NetworkManager's NMMetered.
enum class Metered { Unknown, Yes, No, GuessYes, GuessNo };

struct LinkTraits {
  LinkKind kind = LinkKind::Other;
  Metered deviceMetered = Metered::Unknown;
  Metered connectionMetered = Metered::Unknown;
  std::string interfaceName{};  // the interface the traffic goes through (wwan0, ppp0)
  std::string connectionId{};   // the connection's name as NetworkManager shows it
  std::string connectionUuid{};
};

struct LinkChoices {
  // Each names a link by its interface, its connection's name or its connection's UUID.
  std::vector<std::string> alsoCount{};
  std::vector<std::string> neverCount{};  // wins over everything
  // pppd's log is the chosen source: it stores every link pppd runs (a PPP interface,
  // a modem dialled through pppd), so the recorder leaves them to it rather than
  // storing them a second time.
  bool pppLinksFromPppd = false;
  friend bool operator==(const LinkChoices&, const LinkChoices&) = default;
};

bool CountsLink(const LinkTraits& link, const LinkChoices& choices);
// Whether pppd runs the link, so that its log holds it: a PPP device, or traffic through
// a pppN interface (a modem that ModemManager dials through pppd).
bool PppdRunsLink(const LinkTraits& link);

// NetworkManager's NMDeviceType, as its Device.DeviceType gives it.
LinkKind LinkKindOfDeviceType(std::uint32_t deviceType);
// NetworkManager's NMMetered (Device.Metered); a number it does not define is Unknown.
Metered MeteredOf(std::uint32_t value);
// The setting connection.metered of a connection's settings: -1 or 0 default, 1 yes, 2 no.
Metered MeteredOfSetting(std::int64_t value);

// A list of names as the settings keep it: separated by commas, blanks around each dropped.
std::vector<std::string> ParseLinkNames(std::string_view text);
