#pragma once
// Finding the Dial-Up Adapter's key, its PPP logging switch, and the Windows version.
#include <cstdint>
#include <string>

#include "platform/Registry.h"
#include "platform/SystemInfo.h"

inline constexpr const char* kAdapterKeyBase = "System\\CurrentControlSet\\Services\\Class\\Net\\";

// The lowest of the keys 0000..0009 with a "Logging" value and "DeviceVxDs" =
// "pppmac.vxd"; empty when there is none.
std::string FindDialUpAdapter(Registry& registry);
// True when the adapter was found and its switch read (on is then set).
bool GetPPPLogging(Registry& registry, bool& on);
// True when the adapter was found and the switch written as "1" or "0".
bool SetPPPLogging(Registry& registry, bool on);
// 1 Windows 95, 2 Windows 98, 0 anything else.
std::int16_t GetWindowsVersion(SystemInfo& system);
