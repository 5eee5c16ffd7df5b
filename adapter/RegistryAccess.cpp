/*
 * Converts between the bytes the registry stores and a text or 32-bit number, one value at a time.
 * The functions that take a key path share one helper that opens the key, runs their work on the
 * handle and closes it; those that take a handle leave opening and closing to the caller.
 */
#include "adapter/RegistryAccess.h"

#include <charconv>
#include <cstring>

namespace {

// Opens, runs the action and always closes, as the registry expects.
template <typename Action>
auto WithMachineKey(Registry& registry, std::string_view keyPath, Action action) {
  Registry::Handle key = 0;
  // The action runs even when the open failed and learns of it through opened; the result is the
  // action's, not the code of OpenKey.
  const bool opened = registry.OpenKey(keyPath, KEY_ACCESS_63, key) == ERROR_SUCCESS;
  auto result = action(key, opened);
  registry.CloseKey(key);
  return result;
}

}  // namespace

std::int32_t QueryValue(Registry& registry, Registry::Handle key, std::string_view name, RegistryValue& value) {
  std::uint32_t type = 0, size = 0;
  // Without a buffer this call only learns the type and size; a second call below fetches the
  // data.
  if (const std::int32_t code = registry.QueryValue(key, name, type, nullptr, size); code != ERROR_SUCCESS) return code;
  if (type == REG_SZ) {
    std::string buffer(size, '\0');
    const std::int32_t code = registry.QueryValue(key, name, type, &buffer, size);
    if (code != ERROR_SUCCESS) {
      // Only a text whose second read fails empties value; the other failures do not touch it.
      value = std::monostate{};
      return code;
    }
    // The second call may report fewer characters than the first, so the unused end of the buffer
    // is cut off.
    value = buffer.substr(0, size);
    return ERROR_SUCCESS;
  }
  if (type == REG_DWORD) {
    std::string buffer;
    size = 4;
    const std::int32_t code = registry.QueryValue(key, name, type, &buffer, size);
    if (code == ERROR_SUCCESS) {
      if (buffer.size() != 4) return ERROR_INVALID_PARAMETER;
      std::uint32_t bits = 0;
      // The lowest byte is stored first: 01 02 00 00 becomes 513. The cast to unsigned char keeps
      // bytes from 80 hex up from spreading their sign over the higher bits.
      for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]);
      value = static_cast<std::int32_t>(bits);
    }
    return code;
  }
  return REG_RESULT_UNREADABLE_TYPE;
}

std::int32_t SetValue(Registry& registry, Registry::Handle key, std::string_view name, std::uint32_t type,
                      const RegistryValue& value) {
  if (type == REG_SZ) {
    std::string text;
    if (const auto* s = std::get_if<std::string>(&value)) text = *s;
    else if (const auto* n = std::get_if<std::int32_t>(&value)) text = std::to_string(*n);
    // The text is expected without its NUL; one that already ends in a NUL would be stored with
    // two. An empty value is stored as a single NUL.
    text += '\0';
    return registry.SetValue(key, name, REG_SZ, text);
  }
  if (type == REG_DWORD) {
    std::int32_t number = 0;
    if (const auto* n = std::get_if<std::int32_t>(&value)) {
      number = *n;
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      const auto r = std::from_chars(s->data(), s->data() + s->size(), number);
      // The whole text must be a number in range: an empty text, "12x" and "2147483648" are
      // refused before anything is written.
      if (r.ec != std::errc{} || r.ptr != s->data() + s->size()) return ERROR_INVALID_PARAMETER;
    }
    std::string data(4, '\0');
    const auto bits = static_cast<std::uint32_t>(number);
    // Lowest byte first, the reverse of the loop in QueryValue: -2 is written as FE FF FF FF.
    for (int i = 0; i < 4; ++i) data[static_cast<std::size_t>(i)] = static_cast<char>(bits >> (8 * i));
    return registry.SetValue(key, name, REG_DWORD, data);
  }
  return ERROR_INVALID_PARAMETER;
}

std::int32_t GetMachineValue(Registry& registry, std::string_view keyPath, std::string_view name,
                             RegistryValue& value) {
  return WithMachineKey(registry, keyPath,
                        [&](Registry::Handle key, bool) { return QueryValue(registry, key, name, value); });
}

std::int32_t SetMachineValue(Registry& registry, std::string_view keyPath, std::string_view name,
                             const RegistryValue& value, std::uint32_t type) {
  return WithMachineKey(registry, keyPath,
                        [&](Registry::Handle key, bool) { return SetValue(registry, key, name, type, value); });
}

bool MachineKeyMatches(Registry& registry, std::string_view keyPath, std::string_view mustExist,
                       std::string_view compareName, std::string_view expected) {
  return WithMachineKey(registry, keyPath, [&](Registry::Handle key, bool opened) {
    if (!opened) return false;
    RegistryValue first, second;
    // What this value holds does not matter, but it must be a text or a 32-bit number, as
    // QueryValue fails for other types.
    if (QueryValue(registry, key, mustExist, first) != ERROR_SUCCESS) return false;
    if (QueryValue(registry, key, compareName, second) != ERROR_SUCCESS) return false;
    const auto* text = std::get_if<std::string>(&second);
    // Compared byte for byte, so another letter case or a missing NUL is no match.
    return text && *text == std::string(expected) + '\0';
  });
}
