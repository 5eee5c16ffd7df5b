#pragma once
#include <vector>

#include "store/LogEvent.h"
#include "store/SessionRecord.h"

// Replaces table by the connections the events describe. The table is complete
// either way; false means an error counter was out of the 16-bit range and was not stored.
bool BuildSessionTable(const std::vector<LogEvent>& events, SessionTable& table);
