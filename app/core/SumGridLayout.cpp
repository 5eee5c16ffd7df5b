#include "app/core/SumGridLayout.h"

void SetUpSumGrid(Grid& grid) {
  static const char* const kTitles[] = {"Month", "Usage", "Com. Costs", "Serv. Costs", "Sum", "Transmitted", "Received"};
  static const int kWidths[] = {1350, 1000, 1000, 1000, 1000, 1000, 1000};
  grid.SetEnabled(false);
  grid.SetCols(7);
  grid.SetRows(8);
  grid.SetRow(0);
  for (std::size_t c = 0; c < 7; ++c) {
    grid.SetCol(c);
    grid.SetText(kTitles[c]);
    grid.SetColWidth(c, kWidths[c]);
    if (c > 0) grid.SetColAlignment(c, kAlignCentre);
  }
  grid.SetCol(0);
  grid.SetEnabled(true);
}
