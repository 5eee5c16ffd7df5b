#pragma once
// Reads the links that are up from NetworkManager, and the modems that ModemManager
// runs without it, on the system bus, and tells when something about them changed.
#include <systemd/sd-event.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BusValue.h"
#include "LinkEvents.h"
#include "SystemBus.h"
#include "ingest/live/CountedLinks.h"
#include "ingest/live/LiveConnections.h"

struct LinkScan {
  std::vector<LinkReading> up;       // and the last readings of the links that went down
  bool allKnown = false;             // the daemons answered for every link
  std::set<std::string> leftToPppd;  // links up that pppd's log, the chosen source, stores
  std::vector<std::string> notes;
};

class LinkWatcher {
 public:
  // refreshMs: how often NetworkManager is asked to renew a device's statistics.
  // changed: something that may bring a link up or down happened; a scan tells what.
  LinkWatcher(sd_event* event, LinkChoices choices, unsigned refreshMs, const std::function<void()>& changed);

  // Connects to the bus when not connected (at the start, or after it went away);
  // false while there is no bus.
  bool Connect();
  bool Connected() const { return bus_.Connected(); }
  void SetChoices(LinkChoices choices) { choices_ = std::move(choices); }
  // The counted links up now, given those the recorder has open: a link that went
  // down gets its last counters where they can still be read.
  LinkScan Scan(const std::vector<LiveLink>& open);

  // The interface a link's key names.
  static std::string InterfaceOfKey(const std::string& key);

 private:
  struct Devices;
  void ReadNetworkManager(LinkScan& scan, Devices& devices);
  std::optional<LinkReading> ReadDevice(const std::string& path, LinkScan& scan, Devices& devices);
  std::optional<Metered> ConnectionMetered(const std::string& settingsPath);
  // False when ModemManager is there but did not answer.
  bool ReadModemManager();
  void ReadBearers(const BusDict& objects, LinkScan& scan, const Devices& devices);
  bool BearerCounters(const BusDict& bearer, LinkReading& reading) const;
  // The first of ModemManager's bearers, as last read, that matches; none when none does.
  const BusDict* FindBearer(const std::function<bool(const std::string& path, const BusDict& bearer)>& matches) const;
  void KernelReading(const std::string& interfaceName, LinkReading& reading) const;
  void LastReading(const LiveLink& link, LinkReading& reading);
  void Note(LinkScan& scan, std::string text);

  LinkChoices choices_;
  unsigned refreshMs_;
  SystemBus bus_;
  LinkEvents events_;
  std::optional<BusDict> modemObjects_;  // ModemManager's objects, as last read
  std::set<std::string> told_;
};
