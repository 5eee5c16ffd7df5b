#pragma once
// The import of pppd's connections from syslog-format files: the log a user names
// and its rotated copies, read on from the cursor of the last import.
#include <string>
#include <vector>

#include "ingest/CursorImport.h"
#include "platform/SystemLogFiles.h"

// The files of a log, oldest first: "path.N.gz" ... "path.2.gz", "path.1" (or
// "path.1.gz"), "path", those that are there.
std::vector<std::string> RotatedLogFiles(FileSystem& fs, const std::string& path);

// Reads the files, oldest first, from where the cursor says. A file that holds the
// cursor's place (found by its checksum, so a rotated, copied or compressed one
// too) is read on from there and the newer ones whole; when no file holds it (the
// log was truncated or replaced), the newest is read from its start, passing over
// lines not newer than the last one read. Without a cursor every file is read.
// sourceError is set when none of the files could be opened.
CursorRead ReadPppdLogFiles(SystemLogFiles& logs, const std::vector<std::string>& files, const std::string& cursor);

// ReadPppdLogFiles through ImportWithCursor.
ImportResult ImportPppdLogFiles(FileSystem& fs, SystemInfo& system, SystemLogFiles& logs,
                                const std::vector<std::string>& files);
