#pragma once
class QApplication;

// The look the window was laid out for: a small font and the light grey of the
// window, the same on every desktop.
void SetUpProgramLook(QApplication& app);
