#include "LinkWatcher.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "KernelCounters.h"

namespace {

const std::string kNm = "org.freedesktop.NetworkManager";
const std::string kNmPath = "/org/freedesktop/NetworkManager";
const std::string kDevice = "org.freedesktop.NetworkManager.Device";
const std::string kStatistics = "org.freedesktop.NetworkManager.Device.Statistics";
const std::string kActive = "org.freedesktop.NetworkManager.Connection.Active";
const std::string kSettingsConnection = "org.freedesktop.NetworkManager.Settings.Connection";
const std::string kMm = "org.freedesktop.ModemManager1";
const std::string kMmPath = "/org/freedesktop/ModemManager1";
const std::string kModem = "org.freedesktop.ModemManager1.Modem";
const std::string kBearer = "org.freedesktop.ModemManager1.Bearer";
const std::string kBearerPrefix = "/org/freedesktop/ModemManager1/Bearer/";
const std::string kObjectManager = "org.freedesktop.DBus.ObjectManager";
// NMDeviceState
constexpr std::uint64_t kDevicePrepare = 40;
constexpr std::uint64_t kDeviceActivated = 100;
constexpr std::uint64_t kDeviceDeactivating = 110;
constexpr std::uint64_t kBearerIpMethodPpp = 1;  // MM_BEARER_IP_METHOD_PPP

// What the recorder hears. Not the devices' statistics, which NetworkManager renews
// every few seconds: they are read when the recorder reads, and wake nothing.
std::vector<std::string> Rules() {
  const std::string nm = "type='signal',sender='" + kNm + "',";
  const std::string mm = "type='signal',sender='" + kMm + "',";
  const std::string changed = "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',arg0='";
  const std::string owner =
      "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='";
  return {nm + changed + kNm + "'", nm + changed + kDevice + "'", nm + changed + kActive + "'",
          nm + "interface='" + kNm + "',member='DeviceAdded'", nm + "interface='" + kNm + "',member='DeviceRemoved'",
          nm + "interface='" + kDevice + "',member='StateChanged'",
          mm + "interface='" + kObjectManager + "',member='InterfacesAdded'",
          mm + "interface='" + kObjectManager + "',member='InterfacesRemoved'",
          mm + "interface='" + kModem + "',member='StateChanged'",
          // A daemon that starts, stops or restarts.
          owner + kNm + "'", owner + kMm + "'"};
}

// The kernel's counters of an interface, read by NetworkManager (Statistics) or directly:
// the same counters, which never fall back while the interface lives.
bool KernelFamily(const std::string& source) { return source == "statistics" || source == "kernel"; }

// A link's activation as the interface's index tells it, and back.
std::string ActivationOfIndex(std::uint64_t index) { return "ifindex " + std::to_string(index); }

std::optional<std::uint64_t> IndexOfActivation(const std::string& activation) {
  constexpr std::string_view kPrefix = "ifindex ";
  if (activation.compare(0, kPrefix.size(), kPrefix) != 0) return std::nullopt;
  std::uint64_t index = 0;
  const char* end = activation.data() + activation.size();
  const auto r = std::from_chars(activation.data() + kPrefix.size(), end, index);
  if (r.ec != std::errc{} || r.ptr != end) return std::nullopt;
  return index;
}

// A reading of the kernel's counters of an open link counted from them: it goes on
// from the last reading whichever way it was read, and a reading older than the last
// one (NetworkManager renews its statistics every few seconds) is no news, not
// counters that fell back.
void GoOn(const LiveLink& link, LinkReading& reading) {
  if (!KernelFamily(link.counterSource) || !KernelFamily(reading.counterSource)) return;
  if (!reading.activation.empty() && !link.activation.empty() && reading.activation != link.activation) return;
  reading.counterSource = link.counterSource;
  if (reading.transmitted && link.lastTransmitted)
    reading.transmitted = std::max(*reading.transmitted, *link.lastTransmitted);
  if (reading.received && link.lastReceived) reading.received = std::max(*reading.received, *link.lastReceived);
}

bool IsModemManagersLink(const std::string& key) {
  const std::size_t tab = key.find('\t');
  return tab != std::string::npos && key.compare(tab + 1, kBearerPrefix.size(), kBearerPrefix) == 0;
}

}  // namespace

// What NetworkManager told of its devices in one scan.
struct LinkWatcher::Devices {
  bool answered = false;  // it answered for every device (or is not there to ask)
  // Of the devices it runs (activating, activated or deactivating), counted or not.
  std::set<std::string> runInterfaces;
  std::set<std::string> runModems;  // by ModemManager's paths
};

LinkWatcher::LinkWatcher(sd_event* event, LinkChoices choices, unsigned refreshMs, const std::function<void()>& changed)
    : choices_(std::move(choices)), refreshMs_(refreshMs), bus_(event, changed), events_(event, changed) {}

bool LinkWatcher::Connect() {
  if (bus_.Connected()) return true;
  if (!bus_.Connect()) return false;
  bus_.Listen(Rules());
  return true;
}

void LinkWatcher::Note(LinkScan& scan, std::string text) {
  // The same fault is found at every reading: told once.
  if (told_.insert(text).second) scan.notes.push_back(std::move(text));
}

std::string LinkWatcher::InterfaceOfKey(const std::string& key) { return key.substr(0, key.find('\t')); }

LinkScan LinkWatcher::Scan(const std::vector<LiveLink>& open) {
  LinkScan scan;
  // An interface that went just now: its last counters are in the kernel's word of it.
  events_.Drain();
  const bool modemsKnown = ReadModemManager();
  Devices devices;
  ReadNetworkManager(scan, devices);
  if (modemObjects_) ReadBearers(*modemObjects_, scan, devices);
  scan.allKnown = devices.answered && modemsKnown;

  for (const LiveLink& link : open) {
    const auto it =
        std::find_if(scan.up.begin(), scan.up.end(), [&](const LinkReading& r) { return r.key == link.key; });
    if (it != scan.up.end()) {
      // NetworkManager's statistics are renewed every few seconds: a reading older than the
      // kernel's last one is no news, not counters that fell back.
      GoOn(link, *it);
      continue;
    }
    LinkReading reading{link.key};
    if (scan.leftToPppd.count(link.key)) {
      reading.leftToPppd = true;
      scan.up.push_back(std::move(reading));
      continue;
    }
    const bool known = IsModemManagersLink(link.key) ? modemsKnown : devices.answered;
    const std::string name = InterfaceOfKey(link.key);
    if (!known && InterfaceExists(name)) {
      // What the daemon does not tell now: the link goes on as long as its interface is there.
      KernelReading(name, reading);
      // The index tells a device made anew; without the daemon it is the kernel's.
      if (const auto index = InterfaceIndex(name)) reading.activation = ActivationOfIndex(*index);
      GoOn(link, reading);
    } else {
      reading.down = true;
      LastReading(link, reading);
    }
    scan.up.push_back(std::move(reading));
  }
  return scan;
}

void LinkWatcher::LastReading(const LiveLink& link, LinkReading& reading) {
  // Counters of the same source, or none: nothing moves then, and nothing is lost that was counted.
  reading.counterSource = link.counterSource;
  const std::string name = InterfaceOfKey(link.key);
  if (KernelFamily(link.counterSource)) {
    const auto index = IndexOfActivation(link.activation);
    if (InterfaceExists(name) && (!index || InterfaceIndex(name) == index)) {
      const KernelCounters counters = ReadKernelCounters(name);
      reading.transmitted = counters.transmitted;
      reading.received = counters.received;
    } else if (const auto gone = events_.Vanished(name); gone && (!index || gone->index == *index)) {
      reading.transmitted = gone->transmitted;
      reading.received = gone->received;
    }
    GoOn(link, reading);
  } else if (link.counterSource == "bearer") {
    // ModemManager keeps a bearer's counts of its last connection after it ends. Its own
    // link names the bearer; one through NetworkManager, the interface.
    const std::string bearerPath = IsModemManagersLink(link.key) ? link.key.substr(link.key.find('\t') + 1) : "";
    const BusDict* bearer = FindBearer([&](const std::string& path, const BusDict& b) {
      return bearerPath.empty() ? TextOf(Entry(b, "Interface")) == name : path == bearerPath;
    });
    if (bearer) BearerCounters(*bearer, reading);
  }
}

void LinkWatcher::ReadNetworkManager(LinkScan& scan, Devices& devices) {
  if (!bus_.Connected()) return;
  // Not running (or restarting): what it ran is not known.
  if (!bus_.HasOwner(kNm)) return;
  const auto manager = bus_.GetAll(kNm, kNmPath, kNm);
  if (!manager) return;
  // While NetworkManager starts (or starts again) it may not list every device yet.
  devices.answered = !BoolOf(Entry(*manager, "Startup")).value_or(false);
  for (const std::string& device : PathsOf(Entry(*manager, "Devices"))) {
    if (auto reading = ReadDevice(device, scan, devices)) scan.up.push_back(std::move(*reading));
  }
}

std::optional<LinkReading> LinkWatcher::ReadDevice(const std::string& path, LinkScan& scan, Devices& devices) {
  const auto device = bus_.GetAll(kNm, path, kDevice);
  if (!device) {
    // Gone between the list and now, or not answering: nothing is known of it.
    devices.answered = false;
    return std::nullopt;
  }
  const auto state = UnsignedOf(Entry(*device, "State"));
  LinkTraits traits;
  const auto type = UnsignedOf(Entry(*device, "DeviceType"));
  traits.kind = type ? LinkKindOfDeviceType(static_cast<std::uint32_t>(*type)) : LinkKind::Other;
  std::string name = TextOf(Entry(*device, "IpInterface"));
  const std::string control = TextOf(Entry(*device, "Interface"));
  if (name.empty()) name = control;
  if (state && *state >= kDevicePrepare && *state <= kDeviceDeactivating) {
    // NetworkManager runs it, from its first step on: a bearer that connects meanwhile is its.
    for (const std::string& n : {name, control})
      if (!n.empty()) devices.runInterfaces.insert(n);
    if (traits.kind == LinkKind::Modem) devices.runModems.insert(TextOf(Entry(*device, "Udi")));
  }
  if (state != kDeviceActivated) return std::nullopt;
  const std::string active = PathOf(Entry(*device, "ActiveConnection"));
  if (active.empty() || active == "/") return std::nullopt;
  if (const auto metered = UnsignedOf(Entry(*device, "Metered")))
    traits.deviceMetered = MeteredOf(static_cast<std::uint32_t>(*metered));
  traits.interfaceName = name;
  if (name.empty()) {
    Note(scan, path + ": a device without an interface name is passed over");
    return std::nullopt;
  }
  if (const auto connection = bus_.GetAll(kNm, active, kActive)) {
    traits.connectionId = TextOf(Entry(*connection, "Id"));
    traits.connectionUuid = TextOf(Entry(*connection, "Uuid"));
    const std::string settings = PathOf(Entry(*connection, "Connection"));
    if (!settings.empty() && settings != "/")
      traits.connectionMetered = ConnectionMetered(settings).value_or(Metered::Unknown);
  }
  LinkReading reading;
  const std::string connectionName = !traits.connectionUuid.empty() ? traits.connectionUuid
                                     : !traits.connectionId.empty() ? traits.connectionId
                                                                    : active;
  reading.key = traits.interfaceName + '\t' + connectionName;
  if (!CountsLink(traits, choices_)) {
    if (choices_.pppLinksFromPppd && PppdRunsLink(traits)) scan.leftToPppd.insert(reading.key);
    return std::nullopt;
  }
  // A device made anew gets a new index: then it is a new connection.
  std::optional<std::uint64_t> index = UnsignedOf(Entry(*device, "Ifindex"));
  if (!index || *index == 0) index = InterfaceIndex(traits.interfaceName);
  if (index) reading.activation = ActivationOfIndex(*index);
  // An interface made for the link counts from its start.
  reading.countsFromStart = PppdRunsLink(traits) || traits.interfaceName.rfind("bnep", 0) == 0;
  reading.pppdLogsIt = PppdRunsLink(traits);
  // A modem's bearer tells how long it has been connected, whatever counts its bytes.
  const BusDict* bearer =
      traits.kind != LinkKind::Modem ? nullptr : FindBearer([&](const std::string&, const BusDict& b) {
        return TextOf(Entry(b, "Interface")) == traits.interfaceName && BoolOf(Entry(b, "Connected")).value_or(false);
      });
  if (bearer) reading.upSeconds = SignedOf(Entry(DictOf(Entry(*bearer, "Stats")), "duration"));

  if (const auto stats = bus_.GetAll(kNm, path, kStatistics)) {
    const auto sent = UnsignedOf(Entry(*stats, "TxBytes"));
    const auto received = UnsignedOf(Entry(*stats, "RxBytes"));
    const auto refresh = UnsignedOf(Entry(*stats, "RefreshRateMs"));
    if (sent && received) {
      reading.counterSource = "statistics";
      if (!refresh || *refresh == 0 || *refresh > refreshMs_) {
        // Not renewed (or seldom): ask for it. Until it is, the values may be old and
        // count as not read.
        const auto refused = bus_.SetUnsigned(kNm, path, kStatistics, "RefreshRateMs", refreshMs_);
        if (!refused) {
          if (!refresh || *refresh == 0) return reading;
        } else if (!refresh || *refresh == 0) {
          Note(scan, traits.interfaceName + ": its statistics are not renewed (" + *refused +
                         "); the kernel's counters are read instead");
          KernelReading(traits.interfaceName, reading);
          return reading;
        }
      }
      reading.transmitted = sent;
      reading.received = received;
      return reading;
    }
    if (stats->count("TxBytes") || stats->count("RxBytes"))
      Note(scan, traits.interfaceName + ": its statistics are not numbers; other counters are read");
  }
  if (bearer && BearerCounters(*bearer, reading)) return reading;
  KernelReading(traits.interfaceName, reading);
  return reading;
}

std::optional<Metered> LinkWatcher::ConnectionMetered(const std::string& settingsPath) {
  const auto answer = bus_.Call(kNm, settingsPath, kSettingsConnection, "GetSettings");
  if (!answer || answer->size() != 1 || answer->front().type != 'a' || !answer->front().dictionary) return std::nullopt;
  const auto metered = SignedOf(Entry(DictOf(Entry(answer->front().entries, "connection")), "metered"));
  if (!metered) return std::nullopt;
  return MeteredOfSetting(*metered);
}

const BusDict* LinkWatcher::FindBearer(
    const std::function<bool(const std::string& path, const BusDict& bearer)>& matches) const {
  if (!modemObjects_) return nullptr;
  for (const auto& [path, interfaces] : *modemObjects_) {
    const BusDict& bearer = DictOf(Entry(DictOf(&interfaces), kBearer));
    if (!bearer.empty() && matches(path, bearer)) return &bearer;
  }
  return nullptr;
}

bool LinkWatcher::ReadModemManager() {
  modemObjects_.reset();
  if (!bus_.Connected()) return false;
  if (!bus_.HasOwner(kMm)) return true;
  const auto answer = bus_.Call(kMm, kMmPath, kObjectManager, "GetManagedObjects");
  if (!answer || answer->size() != 1 || answer->front().type != 'a' || !answer->front().dictionary) return false;
  modemObjects_ = answer->front().entries;
  return true;
}

void LinkWatcher::ReadBearers(const BusDict& objects, LinkScan& scan, const Devices& devices) {
  // Which modem each bearer belongs to: a modem NetworkManager runs is counted there.
  std::map<std::string, std::string> modemOf;
  for (const auto& [path, interfaces] : objects)
    for (const std::string& bearer : PathsOf(Entry(DictOf(Entry(DictOf(&interfaces), kModem)), "Bearers")))
      modemOf[bearer] = path;
  for (const auto& [path, interfaces] : objects) {
    const BusDict& bearer = DictOf(Entry(DictOf(&interfaces), kBearer));
    if (bearer.empty() || !BoolOf(Entry(bearer, "Connected")).value_or(false)) continue;
    const std::string name = TextOf(Entry(bearer, "Interface"));
    const auto modem = modemOf.find(path);
    if (devices.runInterfaces.count(name) || (modem != modemOf.end() && devices.runModems.count(modem->second)))
      continue;
    if (name.empty()) {
      Note(scan, path + ": a connected bearer without an interface is passed over");
      continue;
    }
    LinkTraits traits;
    // Dialled through pppd (by whatever runs it): pppd's log holds it too.
    const auto method = UnsignedOf(Entry(DictOf(Entry(bearer, "Ip4Config")), "method"));
    traits.kind = method == kBearerIpMethodPpp ? LinkKind::Ppp : LinkKind::Modem;
    traits.interfaceName = name;
    traits.connectionId = TextOf(Entry(DictOf(Entry(bearer, "Properties")), "apn"));
    LinkReading reading{name};
    reading.key += '\t';
    reading.key += path;
    if (!CountsLink(traits, choices_)) {
      if (choices_.pppLinksFromPppd && PppdRunsLink(traits)) scan.leftToPppd.insert(reading.key);
      continue;
    }
    if (const auto index = InterfaceIndex(name)) reading.activation = ActivationOfIndex(*index);
    reading.pppdLogsIt = PppdRunsLink(traits);
    reading.upSeconds = SignedOf(Entry(DictOf(Entry(bearer, "Stats")), "duration"));
    if (!BearerCounters(bearer, reading)) {
      if (InterfaceExists(name)) {
        KernelReading(name, reading);
        reading.countsFromStart = PppdRunsLink(traits);
      } else {
        Note(scan, name + ": its bearer has no counts and it is no network interface; it is not counted");
        continue;
      }
    }
    scan.up.push_back(std::move(reading));
  }
}

bool LinkWatcher::BearerCounters(const BusDict& bearer, LinkReading& reading) const {
  const BusDict& stats = DictOf(Entry(bearer, "Stats"));
  const auto sent = UnsignedOf(Entry(stats, "tx-bytes"));
  const auto received = UnsignedOf(Entry(stats, "rx-bytes"));
  if (!sent || !received) return false;
  // A bearer's counts are those of its connection, from its start.
  reading.counterSource = "bearer";
  reading.countsFromStart = true;
  reading.transmitted = sent;
  reading.received = received;
  return true;
}

void LinkWatcher::KernelReading(const std::string& interfaceName, LinkReading& reading) const {
  const KernelCounters counters = ReadKernelCounters(interfaceName);
  reading.counterSource = "kernel";
  reading.transmitted = counters.transmitted;
  reading.received = counters.received;
}
