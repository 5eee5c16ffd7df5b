/*
 * Searches the machine's network class keys for the one driven by pppmac.vxd, and reads or writes
 * the logging switch stored there. Reading and writing each repeat the search, so no path is kept
 * between calls and neither has to come first. The Windows version is judged separately, from the
 * system's version numbers alone.
 */
#include "adapter/DialUpAdapter.h"

#include <cstdio>
#include <limits>
#include <optional>

#include "adapter/RegistryAccess.h"
#include "types/DecimalText.h"

namespace {

// A stored number as the switch reads it: a text up to its NUL, blanks allowed
// around it; a fraction rounds to the nearest whole number, halves to even.
std::optional<std::int64_t> ToNumber(const RegistryValue& value) {
  if (const auto* n = std::get_if<std::int32_t>(&value)) return *n;
  const auto* s = std::get_if<std::string>(&value);
  if (!s) return std::nullopt;
  std::string_view text(*s);
  // QueryValue keeps the stored NUL, so "1" followed by a NUL is cut to "1" before it is split.
  if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  const auto decimal = SplitDecimal(text, ".");
  if (!decimal) return std::nullopt;
  return ScaledDecimal(*decimal, 0);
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
  // A number outside 16 bits, such as 32768, counts as a failed read, and on keeps the caller's
  // value.
  if (!number || *number < std::numeric_limits<std::int16_t>::min() ||
      *number > std::numeric_limits<std::int16_t>::max())
    return false;
  // Only 1 means on; 0, 2 and -1 are successful reads of off.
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
  // After a failed query, nothing the call may have left in info is judged.
  if (!system.GetVersionEx(info)) info = OsVersionInfo{};
  if (info.platformId != 1 || info.major != 4) return 0;
  if (info.minor == 0) return 1;
  if (info.minor == 10) return 2;
  return 0;
}
