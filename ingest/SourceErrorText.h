#pragma once
// What the user is told when pppd's log cannot be read.
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Translation.h"

// Shown through Tr("Sources", ...).
inline constexpr const char* kPermissionDeniedText =
    TR_NOOP("Sources",
            "Permission denied: the system log cannot be read. Join the group \"adm\" (log files) or "
            "\"systemd-journal\" (the journal) and log in again, or choose a log file you may read in Options.");

// In the user's language; empty for no error.
std::string SourceErrorText(FileError error);

inline constexpr const char* kNoPppdLinesText =
    TR_NOOP("Sources", "The log holds no line of pppd: choose the log pppd writes to in Options.");

// The status bar's word on the parts of the log ("path: reason") that could not be read.
std::string PartlyReadableText(const std::vector<std::string>& parts);
// The message box's, with what to do.
std::string PartlyReadableMessage(const std::vector<std::string>& parts);
