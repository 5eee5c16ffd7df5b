#pragma once
// The kernel's word when a network interface goes away, with its counters as they
// stood at that instant: a PPP interface is gone the moment its link ends, and these
// are then its only last counts. Heard on a routing netlink socket, so the recorder
// need not read again and again while a link is up to miss little when it ends.
#include <systemd/sd-event.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct VanishedInterface {
  std::uint64_t index = 0;
  std::uint64_t transmitted = 0;
  std::uint64_t received = 0;
};

class LinkEvents {
 public:
  // vanished: an interface went away (its counters are kept for Vanished).
  LinkEvents(sd_event* event, std::function<void()> vanished);
  ~LinkEvents();
  LinkEvents(const LinkEvents&) = delete;
  LinkEvents& operator=(const LinkEvents&) = delete;
  bool Listening() const { return socket_ >= 0; }

  // The last counters of the interface name, when it went away since the last Forget.
  std::optional<VanishedInterface> Vanished(const std::string& name) const;
  // Reads what the kernel said since (it is read on the event loop too); whether an
  // interface went.
  bool Drain();

 private:
  static int OnReadable(sd_event_source* source, int fd, std::uint32_t events, void* self);

  std::function<void()> told_;
  int socket_ = -1;
  sd_event_source* source_ = nullptr;
  std::map<std::string, VanishedInterface> vanished_;
};
