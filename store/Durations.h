#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "store/SessionRecord.h"

// Moves every start earlier by the additional connect seconds and fills in the
// lengths. Run once per rebuild of the table, on the rows it rebuilt (fromRow on).
void ComputeDurations(SessionTable& table, std::int16_t additionalConnectSeconds, std::size_t fromRow = 0);

// "h:mm:ss" with unpadded hours; 3725 gives "1:02:05".
std::string FormatLength(std::int64_t seconds);
// The same written at out, which has room for 32 bytes; returns the end.
char* FormatLengthTo(char* out, std::int64_t seconds);

// Whether a row has a length to show: it has both a start and an end.
inline bool HasLength(const SessionRecord& r) { return r.startTime && r.endTime; }
// A row's length column: its seconds as FormatLength writes them, or nothing while
// the row has no length. Made when shown rather than kept in every row.
std::optional<std::string> LengthText(const SessionRecord& r);
