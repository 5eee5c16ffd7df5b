#pragma once
// What the program says of pppd as the source of the connections.

inline constexpr const char* kLoggingNotForPppd =
    "pppd writes every connection to the system log by itself; there is no logging to switch on or off.";
// Said once the first start has chosen the source.
inline constexpr const char* kJournalChosenText = "Connections are read from pppd's entries in the system journal.";
// Followed by the log's path and ".".
inline constexpr const char* kLogFileChosenText = "Connections are read from pppd's log file ";
