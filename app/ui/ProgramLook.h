#pragma once
class QApplication;

// The look the window was laid out for: a small font and the light grey of the
// window, the same on every desktop. With followDesktop, the desktop's own style,
// font and colours instead, dark ones included, as the application started with them.
void SetUpProgramLook(QApplication& app, bool followDesktop = false);

// Only the colours of that look, for a change while the window is open: its texts
// stay fitted to the style and font it opened with until the next start.
void SetProgramColours(QApplication& app, bool followDesktop);
