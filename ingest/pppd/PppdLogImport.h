#pragma once
// The import of pppd's connections from syslog-format files: the log a user names
// and its rotated copies, read on from the cursor of the last import.
#include <string>
#include <vector>

#include "ingest/CursorImport.h"
#include "platform/SystemLogFiles.h"

// The files of a log and its rotated copies, oldest first by name: logrotate's
// dateext copies ("path-20241110", "path-20241110.gz"), "path.N.gz" ... "path.2.gz",
// "path.1" (or "path.1.gz"), BusyBox's "path.0", "path", those that are there.
std::vector<std::string> RotatedLogFiles(FileSystem& fs, SystemLogFiles& logs, const std::string& path);

// Reads the files in the order of their first lines' times, from where the cursor
// says. A file that holds the cursor's place (its own first, else one found by its
// checksum: a rotated, copied or compressed one) is read on from there and the newer
// ones whole; when none holds it (the log was truncated or replaced), every file is
// read from its start, passing over the lines read before (by their time, and the
// count of those of the last second). Without a cursor every file is read.
// sourceError is set when none of the files could be opened; each file that could
// not be opened or read to its end is named in unreadableParts.
CursorRead ReadPppdLogFiles(SystemLogFiles& logs, const std::vector<std::string>& files, const std::string& cursor);

// ReadPppdLogFiles through ImportWithCursor.
ImportResult ImportPppdLogFiles(FileSystem& fs, SystemInfo& system, SystemLogFiles& logs,
                                const std::vector<std::string>& files);
