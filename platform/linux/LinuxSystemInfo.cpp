/*
 * Answers questions about the system from registry text, with fixed fallbacks where a value is
 * missing. ReadText fetches the strings, from which GetVersionEx gets its numbers and
 * WindowsDirectory its folder.
 */
#include "platform/linux/LinuxSystemInfo.h"

#include <cstdlib>

namespace {
constexpr const char* kVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";

bool ReadNumber(const std::string& text, std::size_t& at, std::uint32_t& value) {
  const std::size_t begin = at;
  value = 0;
  // Nine digits always fit in 32 bits; a tenth stays unread and fails the caller's check for a dot
  // or the end.
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - begin < 9)
    value = value * 10 + static_cast<std::uint32_t>(text[at++] - '0');
  return at > begin;
}
}  // namespace

LinuxSystemInfo::LinuxSystemInfo(FileSystem& fs, Registry& registry, std::string dataDirectory)
    : fs_(fs), registry_(registry), dataDirectory_(std::move(dataDirectory)) {}

std::optional<std::string> LinuxSystemInfo::ReadText(const char* name) {
  Registry::Handle key = 0;
  std::optional<std::string> result;
  if (registry_.OpenKey(kVersionKey, KEY_ACCESS_63, key) == ERROR_SUCCESS) {
    std::uint32_t type = 0, size = 0;
    // The first query learns only the type, so a value that is not text is never fetched.
    if (registry_.QueryValue(key, name, type, nullptr, size) == ERROR_SUCCESS && type == REG_SZ) {
      std::string data;
      if (registry_.QueryValue(key, name, type, &data, size) == ERROR_SUCCESS) {
        if (const auto nul = data.find('\0'); nul != std::string::npos) data.resize(nul);
        result = data;
      }
    }
  }
  registry_.CloseKey(key);
  return result;
}

OsVersionInfo LinuxSystemInfo::ParseVersionNumber(const std::string& text) {
  OsVersionInfo info;
  std::size_t at = 0;
  // In "4.10.1998" this reads 4, steps over the dot, reads 10 and accepts the second dot; "4" and
  // "4.10a" fail.
  if (ReadNumber(text, at, info.major) && at < text.size() && text[at] == '.' && ReadNumber(text, ++at, info.minor) &&
      (at == text.size() || text[at] == '.')) {
    info.platformId = 1;
    return info;
  }
  return OsVersionInfo{2, 0, 0};
}

bool LinuxSystemInfo::GetVersionEx(OsVersionInfo& info) {
  const auto text = ReadText("VersionNumber");
  // A missing value counts as 4.10 of platform 1, unlike unreadable text, which gives platform 2.
  info = text ? ParseVersionNumber(*text) : OsVersionInfo{1, 4, 10};
  return true;
}

std::string LinuxSystemInfo::WindowsDirectory() {
  // An empty SystemRoot is treated like a missing one.
  if (auto root = ReadText("SystemRoot"); root && !root->empty()) return *root;
  std::string folder = JoinPath(dataDirectory_, "WINDOWS");
  fs_.CreateDirectories(folder);
  return folder;
}

std::string DefaultDataDirectory() {
  // A relative XDG_DATA_HOME is ignored; without HOME too, the folder is relative to the current
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return JoinPath(xdg, "Dialtally");
  if (const char* home = std::getenv("HOME"); home && *home)
    return JoinPath(std::string(home) + "/.local/share", "Dialtally");
  return "Dialtally";
}
