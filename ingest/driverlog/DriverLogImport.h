#pragma once
// The import of the Windows dial-up driver's log (ppplog.txt in the Windows folder).
#include "ingest/ImportResult.h"
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"

// Moves every recognised line of the driver's log into the session log, then
// deletes the driver's log. True when there was nothing to import, when another
// process is importing, when the driver's log (or the one an interrupted import
// left, which the new one then waits behind) is held by another process or cannot
// be read, or when all was imported and deleted; false otherwise, with nothing of
// that import kept. Killed at any moment, the next call finishes or undoes the
// interrupted one, so every line ends up stored exactly once.
ImportResult ImportDriverLog(FileSystem& fs, SystemInfo& system);
