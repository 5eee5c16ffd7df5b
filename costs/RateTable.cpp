#include "costs/RateTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

const Color kDarkShadow = Color::System(SystemColor::DarkShadow3D);
const Color kHighlight3D = Color::System(SystemColor::Highlight3D);
const Color kButtonFace = Color::System(SystemColor::ButtonFace);

bool ValidHour(int hour) { return hour >= 0 && hour <= 23; }
bool ValidDay(int day) { return day >= 1 && day <= 7; }

// A position far outside the picture still gives a 16-bit answer.
std::int16_t FloorToInt16(double v) {
  constexpr double kMin = std::numeric_limits<std::int16_t>::min();
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  // clamp would let NaN through, and converting that to an integer is undefined.
  if (std::isnan(v)) return std::numeric_limits<std::int16_t>::min();
  // Rounding down rather than towards zero keeps x = 31, just left of the grid, at hour -1 instead
  // of 0.
  return static_cast<std::int16_t>(std::clamp(std::floor(v), kMin, kMax));
}

}  // namespace

std::int16_t RateTable::GetHourFromX(float x) const {
  return FloorToInt16((static_cast<double>(x) - kGridLeft) / kCellWidth);
}

std::int16_t RateTable::GetDayFromY(float y) const {
  const std::int16_t row = FloorToInt16((static_cast<double>(y) - kGridTop) / kCellHeight);
  // Rows count from 0 and days from 1: y = 40 gives 22 / 14, row 1, day 2. The largest value stays
  // as it is because one more would not fit 16 bits.
  return row == std::numeric_limits<std::int16_t>::max() ? row : static_cast<std::int16_t>(row + 1);
}

void RateTable::SetData(std::int16_t hour, std::int16_t day, std::int16_t code) {
  if (!ValidHour(hour) || !ValidDay(day) || code < 1 || code > 3) return;
  codes_[static_cast<std::size_t>(hour)][static_cast<std::size_t>(day)] = code;
  if (autoRedraw && surface_) {
    // The new box covers exactly the pixels of the old one, so nothing needs clearing.
    DrawCell(hour, day);
    surface_->Show();
  }
}

std::int16_t RateTable::GetHourDaySetting(std::int16_t hour, std::int16_t day) const {
  if (!ValidHour(hour) || !ValidDay(day)) return 0;
  return codes_[static_cast<std::size_t>(hour)][static_cast<std::size_t>(day)];
}

void RateTable::SetRateColor(int zone, Color color) {
  // The index is not checked here; the public setters pass 1 to 3.
  rateColors_[static_cast<std::size_t>(zone)] = color;
  if (autoRedraw && surface_) {
    DrawAllCells();
    surface_->Show();
  }
}

void RateTable::ReDraw() {
  if (!surface_) return;
  // Setting the ground clears the picture too.
  if (surface_->BackColor() == colors_.face) surface_->Clear();
  else surface_->SetBackColor(colors_.face);
  DrawGrid();
  DrawLabels();
  DrawAllCells();
  surface_->Show();
}

// Three passes, each over the last, leave every cell sunken: dark inner top and
// left edges, light inner bottom and right edges, and the borders in button face.
void RateTable::DrawGrid() {
  const auto pass = [this](int yFirst, int rows, int xFirst, int columns, Color color) {
    for (int i = 0; i < rows; ++i) {
      const double y = yFirst + kCellHeight * i;
      surface_->Line(kGridLeft, y, kGridRight, y, color);
    }
    for (int i = 0; i < columns; ++i) {
      const double x = xFirst + kCellWidth * i;
      surface_->Line(x, kGridTop, x, kGridBottom, color);
    }
  };
  pass(kGridTop + 1, 7, kGridLeft + 1, 24, kDarkShadow);
  pass(kGridTop + kCellHeight - 1, 7, kGridLeft + kCellWidth - 1, 24, kHighlight3D);
  // Lines run the full width or height and so cross the borders, which is why the borders come
  // last. One more line each way closes the grid, at 18 + 7 * 14 = 116 and 32 + 24 * 16 = 416.
  pass(kGridTop, 8, kGridLeft, 25, kButtonFace);
}

void RateTable::DrawLabels() {
  surface_->SetForeColor(colors_.faceText);
  surface_->SetFont(FontSpec{"", 8.25, true});
  for (int day = 1; day <= 7; ++day) {
    const std::string& name = dayNames_[static_cast<std::size_t>(day - 1)];
    surface_->Text(kGridLeft - surface_->TextWidth(name) - 3, kCellHeight * day + 4, name);
  }
  surface_->SetFont(FontSpec{"", 8.25, false});
  // Hours are numbered by the hour they end: the column of hour 0 reads "01".
  for (int i = 1; i <= 24; ++i) {
    const std::string label = (i < 10 ? "0" : "") + std::to_string(i);
    surface_->Text(kCellWidth * i + 18, kGridTop - surface_->TextHeight(label) - 1, label);
  }
}

void RateTable::DrawAllCells() {
  for (int day = 1; day <= 7; ++day)
    for (int hour = 0; hour < 24; ++hour) DrawCell(hour, day);
}

void RateTable::DrawCell(int hour, int day) {
  const int code = codes_[static_cast<std::size_t>(hour)][static_cast<std::size_t>(day)];
  if (code < 1 || code > 3) return;  // never set: there is no colour for it
  // Hour 2 of day 3 has its corner at (64, 46) and its box from (66, 48) to (77, 57).
  const double left = kGridLeft + kCellWidth * hour;
  const double top = kGridTop + kCellHeight * (day - 1);
  // 12 x 10 pixels from (left + 2, top + 2); a filled box takes in both its corners.
  surface_->FillBox(left + 2, top + 2, left + 13, top + 11, rateColors_[static_cast<std::size_t>(code)]);
}
