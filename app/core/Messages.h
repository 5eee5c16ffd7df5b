#pragma once
// The texts of the main window's message boxes. CR alone breaks a line where the
// message has no line feed.
inline constexpr const char* kAdapterNotFoundMessage =
    "Dial-Up Adapter Not Found on Your Computer!\rPlease, Check your Network Settings.";
inline constexpr const char* kLoggingTurnedOnAtStart = "Logging turned On!";
inline constexpr const char* kLoggingTurnedOff =
    "Logging turned Off\rYou must restart computer before changes take affekt!";
inline constexpr const char* kLoggingTurnedOn =
    "Logging turned On\rYou must restart your computer before changes take affekt!";
inline constexpr const char* kClearLogQuestion =
    "This action will clear whole Log.\r\n\r\nAre you sure you want to continue?";
inline constexpr const char* kLogCleared = "Log Cleared.";
