#pragma once
// What an import from any source of connections tells its caller.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

struct ImportResult {
  bool ok = false;
  std::uint64_t events = 0;  // records appended to the session log and kept
  // Why a system log could not be read (AccessDenied: the user may not read it).
  FileError sourceError = FileError::None;
  // Parts of a system log that could not be read while the rest was ("path: reason").
  std::vector<std::string> unreadableParts{};
  // The system log was read but holds no line of pppd at all.
  bool noPppdLines = false;
};
