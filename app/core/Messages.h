#pragma once
// The texts of the main window's message boxes. CR alone breaks a line where the
// message has no line feed. Shown through Tr("Messages", ...).
#include "platform/Translation.h"

inline constexpr const char* kAdapterNotFoundMessage =
    TR_NOOP("Messages", "Dial-Up Adapter Not Found on Your Computer!\rPlease, Check your Network Settings.");
inline constexpr const char* kLoggingTurnedOnAtStart = TR_NOOP("Messages", "Logging turned On!");
inline constexpr const char* kLoggingTurnedOff =
    TR_NOOP("Messages", "Logging turned Off\rYou must restart computer before changes take affekt!");
inline constexpr const char* kLoggingTurnedOn =
    TR_NOOP("Messages", "Logging turned On\rYou must restart your computer before changes take affekt!");
inline constexpr const char* kClearLogQuestion =
    TR_NOOP("Messages", "This action will clear whole Log.\r\n\r\nAre you sure you want to continue?");
inline constexpr const char* kLogCleared = TR_NOOP("Messages", "Log Cleared.");
