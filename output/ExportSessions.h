#pragma once
// What the Export command does once the user has chosen a file.
#include <cstdint>
#include <string>

#include "output/CsvStyle.h"
#include "output/PrintRange.h"
#include "platform/FileSystem.h"
#include "platform/MessageBoxes.h"
#include "store/SessionRecord.h"

// The message when the file cannot be written: the path, then why.
std::string ExportFailedMessage(const std::string& path, FileError error);
// The same, looking at the file system to tell a cause the error alone does not:
// a file where a folder of the path should be.
std::string ExportFailedMessage(FileSystem& fs, const std::string& path, FileError error);
// The status bar's word after a successful export.
std::string ExportDoneText(const std::string& path, std::int64_t connections);

// Saves the connections of range as SessionsCsv in style to path. The file is replaced
// atomically, so it is never left half-written; when that fails, a message box
// says why, whatever was at path stays as it was, and the result is false.
bool ExportSessions(FileSystem& fs, MessageBoxes& boxes, const std::string& path, const SessionTable& table,
                    const PrintRange& range, const CsvStyle& style = kPlainCsv);
