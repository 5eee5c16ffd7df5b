#pragma once
// Vectorised searches the driver-log reader spends its time in.
#include <cstddef>

// The first comma, CR or LF in [from, to); to when there is none.
const char* FindItemEnd(const char* from, const char* to);

// The first double quote in [from, to); to when there is none.
const char* FindQuote(const char* from, const char* to);
