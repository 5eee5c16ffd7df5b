#pragma once
// The connections as CSV, as `dialtally-report sessions` prints them and the
// Export command saves them.
#include <cstdint>
#include <string>

#include "store/SessionRecord.h"

// A header line, then one line for each entry first..last of the table (those
// outside it are left out), each numbered by its index in the table. The same
// bytes in every locale.
std::string SessionsCsv(const SessionTable& table, std::int64_t first, std::int64_t last);
