#pragma once
// The import of pppd's connections from the system journal, read on after the
// journal cursor of the last import.
#include <string>

#include "ingest/CursorImport.h"
#include "platform/SystemJournal.h"

CursorRead ReadPppdJournal(SystemJournal& journal, const std::string& cursor);

ImportResult ImportPppdJournal(FileSystem& fs, SystemInfo& system, SystemJournal& journal);
