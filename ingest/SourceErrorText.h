#pragma once
// What the user is told when pppd's log cannot be read.
#include <string>

#include "platform/FileSystem.h"

inline constexpr const char* kPermissionDeniedText =
    "Permission denied: the system log cannot be read. Join the group \"adm\" (log files) or "
    "\"systemd-journal\" (the journal) and log in again, or choose a log file you may read in Options.";

std::string SourceErrorText(FileError error);
