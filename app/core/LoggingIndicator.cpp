#include "app/core/LoggingIndicator.h"

#include <string>

namespace {
void DrawIndicator(Surface& picture, bool green, const std::string& text) {
  picture.SetBackColor(green ? Color::Rgb(0, 255, 0) : Color::Rgb(255, 0, 0));
  picture.SetForeColor(Color::Rgb(0, 0, 0));
  const double x = picture.ScaleWidth() / 2 - picture.TextWidth(text) / 1.8;
  const double y = picture.ScaleHeight() / 2 - picture.TextHeight(text) / 1.6;
  picture.Text(x, y, text);
  picture.Show();
}
}  // namespace

void DrawLoggingState(Surface& picture, bool on) { DrawIndicator(picture, on, on ? "Logging On" : "Logging Off"); }

void DrawSourceState(Surface& picture, bool readable) {
  DrawIndicator(picture, readable, readable ? "Log Readable" : "Unreadable");
}
