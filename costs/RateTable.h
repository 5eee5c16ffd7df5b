#pragma once
// The weekly rate-zone table of the communication-costs dialog: a working copy of
// the zone of every hour, drawn as a grid of sunken cells in the zone colours,
// and the hit tests that turn a mouse position into an hour and a day.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Surface.h"

class RateTable {
 public:
  static constexpr int kGridLeft = 32;
  static constexpr int kGridTop = 18;
  static constexpr int kCellWidth = 16;
  static constexpr int kCellHeight = 14;
  static constexpr int kGridRight = kGridLeft + 24 * kCellWidth;  // 416
  static constexpr int kGridBottom = kGridTop + 7 * kCellHeight;  // 116

  // When true, every change of a cell or a colour is drawn at once.
  bool autoRedraw = false;

  // The picture to draw into, in pixels; nothing is drawn until it is set.
  void Output(Surface* picture) { surface_ = picture; }
  void RateColor1(Color color) { SetRateColor(1, color); }
  void RateColor2(Color color) { SetRateColor(2, color); }
  void RateColor3(Color color) { SetRateColor(3, color); }
  // The ground and the labels' colour of the next drawing; nothing is drawn.
  void SetColors(const LookColors& colors) { colors_ = colors; }
  // The row labels, Sunday first; English abbreviations until told otherwise.
  void DayNames(const std::array<std::string, 7>& names) { dayNames_ = names; }

  // Clears the picture and draws grid, labels and every cell.
  void ReDraw();

  // Not clamped: left of the grid gives a negative hour, right of it 24 or more.
  std::int16_t GetHourFromX(float x) const;
  // Not clamped: above the grid 0 or less, below it 8 or more.
  std::int16_t GetDayFromY(float y) const;

  // Ignored when the hour is outside 0..23, the day outside 1..7 or the code outside 1..3.
  void SetData(std::int16_t hour, std::int16_t day, std::int16_t code);
  // 0 when the hour or the day is out of range, or the cell was never set.
  std::int16_t GetHourDaySetting(std::int16_t hour, std::int16_t day) const;

 private:
  void SetRateColor(int zone, Color color);
  void DrawGrid();
  void DrawLabels();
  void DrawAllCells();
  void DrawCell(int hour, int day);

  Surface* surface_ = nullptr;
  LookColors colors_;
  std::array<Color, 4> rateColors_{};                    // zones 1 to 3; element 0 unused
  std::array<std::array<std::int16_t, 8>, 24> codes_{};  // [hour][day], day 1 to 7
  std::array<std::string, 7> dayNames_{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};
