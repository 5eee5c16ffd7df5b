#pragma once
// The one-time conversion of the text log of an earlier version (Tallex.log).
#include <string>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Progress.h"
#include "platform/SystemInfo.h"
#include "types/DateTime.h"

inline constexpr const char* kOldLogName = "Tallex.log";
inline constexpr const char* kTempLogName = "TempLog.log";
inline constexpr const char* kRetiredLogName = "OldLog.log";
inline constexpr const char* kOldLogJournalName = "OldLog.jnl";

using OldLogRecord = std::pair<DateTime, std::string>;

// "#1998-03-01 10:00:00#", "#1998-03-01#" or the same without the "#" signs.
std::optional<DateTime> ParseOldLogDate(std::string_view item);

// The (date-time, text) pairs of the old log in file order, items read two at a
// time whatever the line breaks; a pair whose first item is no date-time is dropped.
// False when the file cannot be opened or read.
bool ReadOldLog(FileSystem& fs, const std::string& path, std::vector<OldLogRecord>& records, Progress& status);

// Writes the events of the old log to tempPath (first dialect, decimal values).
bool ConvertOldLog(FileSystem& fs, const std::string& oldPath, const std::string& tempPath,
                   const std::string& readingText, const std::string& writingText, Progress& status);

// Appends every whole record of the source event file to the target event file.
bool AppendEventFile(FileSystem& fs, const std::string& target, const std::string& source);

// Replaces OldLog.log by Tallex.log.
bool RetireOldLog(FileSystem& fs, const std::string& programDir);

// Offers the conversion when Tallex.log exists and does what the user answers.
// The swap of the session log is journalled, so a crash at any moment leaves the
// old events either not imported or imported once.
void ImportOldLog(FileSystem& fs, SystemInfo& system, MessageBoxes& boxes, Progress& status);

// Finishes a conversion that was killed after it was complete; run at start.
bool FinishInterruptedOldLogImport(FileSystem& fs, const std::string& programDir);
