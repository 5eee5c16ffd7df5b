#pragma once
// What the program says of pppd as the source of the connections, shown through
// Tr("Sources", ...).
#include "platform/Translation.h"

inline constexpr const char* kLoggingNotForPppd = TR_NOOP(
    "Sources", "pppd writes every connection to the system log by itself; there is no logging to switch on or off.");
// Said once the first start has chosen the source.
inline constexpr const char* kJournalChosenText =
    TR_NOOP("Sources", "Connections are read from pppd's entries in the system journal.");
// %1 is the log's path.
inline constexpr const char* kLogFileChosenText = TR_NOOP("Sources", "Connections are read from pppd's log file %1.");
