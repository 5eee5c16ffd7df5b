/*
 * Hands the grid its translated headings and widths in one call, the month column 1350 wide
 * against 1000 for each of the others.
 */
#include "app/core/SumGridLayout.h"

#include "platform/Translation.h"

void SetUpSumGrid(Grid& grid) {
  LayOutGrid(grid,
             {{Tr("Summary", "Month"), 1350},
              {Tr("Summary", "Usage"), 1000},
              {Tr("Summary", "Com. Costs"), 1000},
              {Tr("Summary", "Serv. Costs"), 1000},
              {Tr("Summary", "Sum"), 1000},
              {Tr("Summary", "Transmitted"), 1000},
              {Tr("Summary", "Received"), 1000}},
             8);
}
