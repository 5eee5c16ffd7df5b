#pragma once
#include "platform/Surface.h"

// loggingIndicator: green with "Logging On" or red with "Logging Off", the text a little
// above and left of the centre.
void DrawLoggingState(Surface& picture, bool on);
