#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

inline constexpr const char* kDriverLogName = "ppplog.txt";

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

// Moves every recognised line of the driver's log into the session log, then
// deletes the driver's log. True when there was nothing to import, when another
// process is importing, when the driver's log (or the one an interrupted import
// left, which the new one then waits behind) is held by another process or cannot
// be read, or when all was imported and deleted; false otherwise, with nothing of
// that import kept. Killed at any moment, the next call finishes or undoes the
// interrupted one, so every line ends up stored exactly once.
ImportResult ImportPPPLog(FileSystem& fs, SystemInfo& system);

// The lock every writer of the session log holds; nothing when another process
// holds it and wait is false (error is then Busy).
std::unique_ptr<FileLock> LockSessionLog(FileSystem& fs, const std::string& programDir, bool wait, FileError& error);

// Finishes or undoes an import that was killed, so the session log can be rewritten
// safely. Call with the lock held; false when that could not be done.
bool RecoverInterruptedImport(FileSystem& fs, SystemInfo& system);
