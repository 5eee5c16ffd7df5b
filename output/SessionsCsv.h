#pragma once
// The connections as CSV, as `dialtally-report sessions` prints them and the
// Export command saves them.
#include <cstdint>
#include <string>

#include "output/CsvStyle.h"
#include "store/SessionRecord.h"

// A header line, then one line for each entry first..last of the table (those
// outside it are left out), each numbered by its index in the table. The plain
// style gives the same bytes in every locale; another changes only the separator
// and the decimal point of the amounts (dates, times and counts need no quoting).
std::string SessionsCsv(const SessionTable& table, std::int64_t first, std::int64_t last,
                        const CsvStyle& style = kPlainCsv);
