#pragma once
// Printing the log on a QPrinter, and into a PDF file.
#include <cstdint>
#include <string>

#include <QPrinter>

#include "platform/Progress.h"
#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"

// Prints entries first..last of the table on the printer; false when the printer failed.
bool PrintLogOn(QPrinter& printer, const SessionTable& table, std::int64_t first, std::int64_t last,
                Progress& statusBar, const RegionalFormats& formats);

// The same printout as a PDF file at path; false when the file could not be written.
bool PrintLogToPdf(const std::string& path, const SessionTable& table, std::int64_t first, std::int64_t last,
                   Progress& statusBar, const RegionalFormats& formats);
