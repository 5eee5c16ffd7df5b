#pragma once
// The kernel's own counters of an interface (/sys/class/net/IF), for links whose
// daemon gives none and while the daemon is away.
#include <cstdint>
#include <optional>
#include <string>

struct KernelCounters {
  std::optional<std::uint64_t> transmitted;
  std::optional<std::uint64_t> received;
};

// Whether the interface exists now. A name that is no interface name is none.
bool InterfaceExists(const std::string& name);
// Nothing in a counter that cannot be read.
KernelCounters ReadKernelCounters(const std::string& name);
// The interface's index, which a device made anew does not keep; nothing when unknown.
std::optional<std::uint64_t> InterfaceIndex(const std::string& name);
