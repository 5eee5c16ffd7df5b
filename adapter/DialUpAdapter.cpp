#include "adapter/DialUpAdapter.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "adapter/RegistryAccess.h"

namespace {

// A stored number as the switch reads it: a text up to its NUL, spaces allowed around it.
std::optional<std::int32_t> ToNumber(const RegistryValue& value) {
  if (const auto* n = std::get_if<std::int32_t>(&value)) return *n;
  const auto* s = std::get_if<std::string>(&value);
  if (!s) return std::nullopt;
  std::string_view text(*s);
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::int64_t number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (negative) number = -number;
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(number);
}

}  // namespace

std::string FindDialUpAdapter(Registry& registry) {
  for (int n = 0; n <= 9; ++n) {
    char path[96];
    std::snprintf(path, sizeof path, "%s%04d", kAdapterKeyBase, n);
    if (MachineKeyMatches(registry, path, "Logging", "DeviceVxDs", "pppmac.vxd")) return path;
  }
  return "";
}

bool GetPPPLogging(Registry& registry, bool& on) {
  const std::string path = FindDialUpAdapter(registry);
  if (path.empty()) return false;
  RegistryValue value;
  if (GetMachineValue(registry, path, "Logging", value) != ERROR_SUCCESS) return false;
  const auto number = ToNumber(value);
  if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
      *number > std::numeric_limits<std::int16_t>::max())
    return false;
  on = *number == 1;
  return true;
}

bool SetPPPLogging(Registry& registry, bool on) {
  const std::string path = FindDialUpAdapter(registry);
  if (path.empty()) return false;
  return SetMachineValue(registry, path, "Logging", std::string(on ? "1" : "0"), REG_SZ) == ERROR_SUCCESS;
}

std::int16_t GetWindowsVersion(SystemInfo& system) {
  OsVersionInfo info;
  if (!system.GetVersionEx(info)) info = OsVersionInfo{};
  if (info.platformId != 1 || info.major != 4) return 0;
  if (info.minor == 0) return 1;
  if (info.minor == 10) return 2;
  return 0;
}
