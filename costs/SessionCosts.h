#pragma once
#include <cstddef>

#include "costs/CostSettings.h"
#include "store/SessionRecord.h"

// Gives every session (from row fromRow on) its communication and service cost, or
// empties a cost whose kind is switched off. When a cost lies beyond the range of
// money it stops there and gives false: that cost and the costs of the sessions after
// it stay as they were.
bool CalcSessionCosts(SessionTable& table, const CostSettings& settings, std::size_t fromRow = 0);
