#pragma once
// A thin layer over the registry: read and write one text or 32-bit value.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Registry.h"

// Nothing, a text (with every character the registry reports, its NUL included)
// or a 32-bit number.
using RegistryValue = std::variant<std::monostate, std::string, std::int32_t>;

inline constexpr std::int32_t REG_RESULT_UNREADABLE_TYPE = -1;
inline constexpr std::int32_t ERROR_INVALID_PARAMETER = 87;

// 0 on success; the registry's code on failure (value left as it was), -1 for a
// type other than text or number.
std::int32_t QueryValue(Registry& registry, Registry::Handle key, std::string_view name, RegistryValue& value);
// Writes a text (stored with a terminating NUL) or a 32-bit number; the registry's code.
std::int32_t SetValue(Registry& registry, Registry::Handle key, std::string_view name, std::uint32_t type,
                      const RegistryValue& value);
// Open, query, close under HKEY_LOCAL_MACHINE; the code of the query.
std::int32_t GetMachineValue(Registry& registry, std::string_view keyPath, std::string_view name, RegistryValue& value);
// Open, write, close under HKEY_LOCAL_MACHINE; 0 only when the value was written.
std::int32_t SetMachineValue(Registry& registry, std::string_view keyPath, std::string_view name,
                             const RegistryValue& value, std::uint32_t type);
// True when the key exists, mustExist can be read, and compareName is a text equal
// to expected followed by one NUL.
bool MachineKeyMatches(Registry& registry, std::string_view keyPath, std::string_view mustExist,
                       std::string_view compareName, std::string_view expected);
