/*
 * Paints an indicator for logging, source or recorder: each public function picks a background
 * colour and a translated caption, and one shared routine draws them in black.
 */
#include "app/core/LoggingIndicator.h"

#include <string>

#include "platform/Translation.h"

namespace {
constexpr Color kGreen = Color::Rgb(0, 255, 0);
constexpr Color kYellow = Color::Rgb(255, 255, 0);
constexpr Color kRed = Color::Rgb(255, 0, 0);

void DrawIndicator(Surface& picture, Color back, const std::string& text) {
  picture.SetBackColor(back);
  picture.SetForeColor(Color::Rgb(0, 0, 0));
  // Dividing by 1.8 and 1.6 instead of 2 shifts the text left and up: a width of 180 with text 90
  // wide gives 90 - 50 = 40, where exact centring gives 45.
  const double x = picture.ScaleWidth() / 2 - picture.TextWidth(text) / 1.8;
  const double y = picture.ScaleHeight() / 2 - picture.TextHeight(text) / 1.6;
  picture.Text(x, y, text);
  picture.Show();
}
}  // namespace

void DrawLoggingState(Surface& picture, bool on) {
  DrawIndicator(picture, on ? kGreen : kRed, on ? Tr("Indicator", "Logging On") : Tr("Indicator", "Logging Off"));
}

void DrawSourceState(Surface& picture, SourceState state) {
  switch (state) {
    case SourceState::Readable: return DrawIndicator(picture, kGreen, Tr("Indicator", "Log Readable"));
    case SourceState::PartlyReadable: return DrawIndicator(picture, kYellow, Tr("Indicator", "Partly Readable"));
    // Unreadable lands here, as would a state added later without its own case.
    default: return DrawIndicator(picture, kRed, Tr("Indicator", "Unreadable"));
  }
}

void DrawRecorderState(Surface& picture, bool running) {
  DrawIndicator(picture, running ? kGreen : kRed,
                running ? Tr("Indicator", "Recorder On") : Tr("Indicator", "Recorder Off"));
}
