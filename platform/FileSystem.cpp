#include "platform/FileSystem.h"

#include <algorithm>

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

void File::StartWriteback(std::uint64_t, std::uint64_t) {}

FileError File::Skip(std::uint64_t bytes) {
  char buffer[65536];
  FileError error = FileError::None;
  while (bytes > 0) {
    const std::size_t got =
        Read(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(bytes, sizeof buffer)), error);
    if (error != FileError::None) return error;
    if (got == 0) break;
    bytes -= got;
  }
  return FileError::None;
}
