#include "app/core/LoggingIndicator.h"

#include <string>

void DrawLoggingState(Surface& picture, bool on) {
  picture.SetBackColor(on ? Color::Rgb(0, 255, 0) : Color::Rgb(255, 0, 0));
  picture.SetForeColor(Color::Rgb(0, 0, 0));
  const std::string text = on ? "Logging On" : "Logging Off";
  const double x = picture.ScaleWidth() / 2 - picture.TextWidth(text) / 1.8;
  const double y = picture.ScaleHeight() / 2 - picture.TextHeight(text) / 1.6;
  picture.Text(x, y, text);
  picture.Show();
}
