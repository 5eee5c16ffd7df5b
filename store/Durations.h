#pragma once
#include <cstdint>

#include "store/SessionRecord.h"

// Moves every start earlier by the additional connect seconds and fills in the
// lengths. Run once per rebuild of the table, on the rows it rebuilt (fromRow on).
void ComputeDurations(SessionTable& table, std::int16_t additionalConnectSeconds, std::size_t fromRow = 0);

// "h:mm:ss" with unpadded hours; 3725 gives "1:02:05".
std::string FormatLength(std::int64_t seconds);
