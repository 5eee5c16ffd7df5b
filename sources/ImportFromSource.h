#pragma once
// The import from the chosen source of connections.
#include "ingest/ConnectionSource.h"
#include "ingest/ImportResult.h"
#include "platform/SystemInfo.h"
#include "platform/SystemJournal.h"
#include "platform/SystemLogFiles.h"

// The driver's log, or pppd's journal entries or log files (the named log with its
// rotated copies). A pppd source without its reader (nullptr) reads nothing.
ImportResult ImportFromSource(FileSystem& fs, SystemInfo& system, SystemLogFiles* logFiles, SystemJournal* journal,
                              const ConnectionSourceSettings& source);
