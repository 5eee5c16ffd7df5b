/*
 * Reads an interface's counters and index from one-line files under /sys/class/net. Names are
 * checked before they become part of a path, and whatever cannot be read in full as a number gives
 * nothing, not zero.
 */
#include "KernelCounters.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace {
// A name the kernel could have given: no path of its own, no way out of the folder.
bool IsInterfaceName(const std::string& name) {
  // Linux interface names have at most 15 characters.
  return !name.empty() && name.size() < 16 && name != "." && name != ".." &&
         name.find_first_of("/ \t\n") == std::string::npos;
}

std::optional<std::uint64_t> ReadNumber(const std::string& path) {
  std::ifstream in(path);
  std::string text;
  if (!in || !std::getline(in, text)) return std::nullopt;
  std::uint64_t n = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole line must be digits: "12x" stops early and "-1" does not parse.
  if (text.empty() || r.ec != std::errc{} || r.ptr != text.data() + text.size()) return std::nullopt;
  return n;
}

std::string Folder(const std::string& name) { return "/sys/class/net/" + name; }
}  // namespace

bool InterfaceExists(const std::string& name) {
  // With an error code the check does not throw; a failure counts as absent.
  std::error_code error;
  return IsInterfaceName(name) && std::filesystem::exists(Folder(name), error);
}

KernelCounters ReadKernelCounters(const std::string& name) {
  if (!IsInterfaceName(name)) return {};
  return {ReadNumber(Folder(name) + "/statistics/tx_bytes"), ReadNumber(Folder(name) + "/statistics/rx_bytes")};
}

std::optional<std::uint64_t> InterfaceIndex(const std::string& name) {
  if (!IsInterfaceName(name)) return std::nullopt;
  return ReadNumber(Folder(name) + "/ifindex");
}
