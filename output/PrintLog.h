#pragma once
// The printout "Internet Usage Log": title, column headings, one line a session,
// page numbers and a closing sum line.
#include <array>
#include <cstdint>

#include "output/PagePrinter.h"
#include "platform/Progress.h"
#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"

// Prints entries first..last of the table and shows the progress on the status
// bar. A column starts at its fixed part of the paper width unless the widest
// text of the column before it needs more room; then it moves right. A step
// that cannot be done (an index outside the table, an empty range for the sum
// line, a failed printer) is left out and printing goes on; nothing is reported.
void PrintLog(PagePrinter& printer, const SessionTable& table, std::int64_t first, std::int64_t last,
              Progress& statusBar, const RegionalFormats& formats);

// The page number, ending one space left of the middle of the paper.
void PrintPageNumber(PagePrinter& printer);

// Left edges of the seven columns, in twips.
using ColumnEdges = std::array<double, 7>;

// The two heading lines and the thin rule under them.
void PrintHeadings(PagePrinter& printer, const ColumnEdges& edges);
