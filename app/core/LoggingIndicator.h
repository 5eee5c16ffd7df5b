#pragma once
#include "platform/Surface.h"

// loggingIndicator: green with "Logging On" or red with "Logging Off", the text a little
// above and left of the centre.
void DrawLoggingState(Surface& picture, bool on);

enum class SourceState { Readable, PartlyReadable, Unreadable };

// For pppd, which always logs: green with "Log Readable" when its log could be
// read, yellow with "Partly Readable" when some of its files could not, red with
// "Unreadable" when none could, at the same place.
void DrawSourceState(Surface& picture, SourceState state);

// For the recorder's links: green with "Recorder On" while dialtally-recorder runs, red
// with "Recorder Off" while none does, at the same place.
void DrawRecorderState(Surface& picture, bool running);
