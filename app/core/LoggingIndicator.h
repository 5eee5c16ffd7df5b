#pragma once
#include "platform/Surface.h"

// loggingIndicator: green with "Logging On" or red with "Logging Off", the text a little
// above and left of the centre.
void DrawLoggingState(Surface& picture, bool on);

// For pppd, which always logs: green with "Log Readable" when its log could be
// read, red with "Unreadable" when not, at the same place.
void DrawSourceState(Surface& picture, bool readable);
