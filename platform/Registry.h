#pragma once
// The part of the registry the program uses: keys under HKEY_LOCAL_MACHINE,
// values with a type and raw bytes, Windows result codes.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t ERROR_SUCCESS = 0;
inline constexpr std::int32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::int32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::int32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::int32_t ERROR_MORE_DATA = 234;

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

inline constexpr std::uint32_t KEY_ACCESS_63 = 63;

class Registry {
 public:
  using Handle = std::uint32_t;  // 0 is no key
  virtual ~Registry() = default;

  // Opens a key below HKEY_LOCAL_MACHINE; ERROR_FILE_NOT_FOUND when it does not exist.
  virtual std::int32_t OpenKey(std::string_view path, std::uint32_t access, Handle& key) = 0;
  // The value's type and size in bytes; with data, also its bytes.
  virtual std::int32_t QueryValue(Handle key, std::string_view name, std::uint32_t& type, std::string* data,
                                  std::uint32_t& size) = 0;
  virtual std::int32_t SetValue(Handle key, std::string_view name, std::uint32_t type, std::string_view data) = 0;
  virtual void CloseKey(Handle key) = 0;
};
