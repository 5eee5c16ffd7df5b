/*
 * Hears from the kernel which interfaces were removed and keeps their last byte counters by name.
 * The event loop calls OnReadable, which lets Drain empty the socket into vanished_ and then calls
 * told_ if an interface went. Drain may also be called directly before Vanished; told_ is not
 * called for what that reads. Without a working socket the object stays usable and knows of no
 * removals.
 */
#include "LinkEvents.h"

#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace {
// Only a few interfaces go at once; more than this many remembered are old news.
constexpr std::size_t kMaxRemembered = 64;
}  // namespace

LinkEvents::LinkEvents(sd_event* event, std::function<void()> vanished) : told_(std::move(vanished)) {
  socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
  if (socket_ < 0) return;
  sockaddr_nl address{};
  address.nl_family = AF_NETLINK;
  address.nl_groups = RTMGRP_LINK;
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      sd_event_add_io(event, &source_, socket_, EPOLLIN, &LinkEvents::OnReadable, this) < 0) {
    ::close(socket_);
    // Makes Listening false and Drain return at once, and keeps the destructor from closing the
    // descriptor again.
    socket_ = -1;
    source_ = nullptr;
  }
}

LinkEvents::~LinkEvents() {
  // The source goes first, while the descriptor it watches is still open.
  sd_event_source_disable_unref(source_);
  if (socket_ >= 0) ::close(socket_);
}

std::optional<VanishedInterface> LinkEvents::Vanished(const std::string& name) const {
  const auto it = vanished_.find(name);
  if (it == vanished_.end()) return std::nullopt;
  return it->second;
}

int LinkEvents::OnReadable(sd_event_source*, int, std::uint32_t, void* self) {
  auto* events = static_cast<LinkEvents*>(self);
  if (events->Drain() && events->told_) events->told_();
  return 0;
}

bool LinkEvents::Drain() {
  if (socket_ < 0) return false;
  // Aligned because the bytes are read in place as nlmsghdr.
  alignas(nlmsghdr) std::array<char, 32768> buffer{};
  bool any = false;
  while (true) {
    sockaddr_nl from{};
    socklen_t fromLength = sizeof from;
    const ssize_t got =
        ::recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got <= 0) break;  // drained (or the queue overflowed: the next reading still sees what is there)
    // Any process may send to this socket; only the kernel's word counts.
    if (fromLength != sizeof from || from.nl_family != AF_NETLINK || from.nl_pid != 0) continue;
    auto length = static_cast<std::size_t>(got);
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
      if (header->nlmsg_type != RTM_DELLINK || header->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg))) continue;
      const auto* info = static_cast<const ifinfomsg*>(NLMSG_DATA(header));
      std::string name;
      std::optional<VanishedInterface> counters;
      auto rest = static_cast<int>(IFLA_PAYLOAD(header));
      for (auto* a = IFLA_RTA(info); RTA_OK(a, rest); a = RTA_NEXT(a, rest)) {
        const std::size_t size = RTA_PAYLOAD(a);
        if (a->rta_type == IFLA_IFNAME && size > 0) {
          const auto* text = static_cast<const char*>(RTA_DATA(a));
          // The name ends at its null byte or, lacking one, at the attribute's end.
          name.assign(text, strnlen(text, size));
        } else if (a->rta_type == IFLA_STATS64 && size >= sizeof(rtnl_link_stats64)) {
          rtnl_link_stats64 stats{};
          // Copied out because attributes are aligned to 4 bytes only, and the struct holds 64-bit
          // fields.
          std::memcpy(&stats, RTA_DATA(a), sizeof stats);
          counters = VanishedInterface{static_cast<std::uint64_t>(info->ifi_index), stats.tx_bytes, stats.rx_bytes};
        }
      }
      // Both are needed: the name is the key, the counters the value.
      if (name.empty() || !counters) continue;
      if (vanished_.size() >= kMaxRemembered) vanished_.clear();
      // A name that vanishes again replaces its older counters.
      vanished_[name] = *counters;
      any = true;
    }
  }
  return any;
}
