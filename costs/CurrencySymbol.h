#pragma once
#include <string>

#include "platform/RegionalFormats.h"

// The user's currency symbol for the unit labels of the cost dialogs; empty when
// the locale has none. At most 63 bytes, never cut inside a character.
std::string GetCurrencySymbol(const RegionalFormats& formats);
