#include "platform/linux/SettingsPath.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace {
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An absolute path without "." or "..", doubled or trailing slashes.
std::string Clean(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t slash = std::min(path.find('/', at), path.size());
    const std::string part = path.substr(at, slash - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = slash + 1;
  }
  std::string clean;
  for (const std::string& part : parts) clean += "/" + part;
  return clean.empty() ? "/" : clean;
}
}  // namespace

// Where Qt's QSettings keeps an INI file of the user's scope, so that the window and the
// programs without Qt read one file: $XDG_CONFIG_HOME (taken from the working folder when
// relative), else $HOME/.config, else /.config.
std::string DefaultSettingsPath() {
  std::string config = Variable("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::string home = Variable("HOME");
    config = (home.empty() ? std::string("/") : home) + "/.config";
  }
  if (config.front() != '/') {
    std::vector<char> folder(4096);
    if (::getcwd(folder.data(), folder.size())) config = std::string(folder.data()) + "/" + config;
  }
  return Clean(config + "/Tallexer/Tallexer.ini");
}
