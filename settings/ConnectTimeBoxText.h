#pragma once
// The additional connect time as the options dialog shows and takes it.
#include <string>
#include <string_view>

#include "costs/CostSettings.h"

std::string ConnectTimeText(const CostSettings& settings);

// A whole number of seconds from -32768 to 32767 (a fraction rounds, halves to
// even); false and the setting unchanged for any other text, the empty one too.
bool TakeConnectTime(std::string_view text, CostSettings& settings, std::string_view separator);
