/*
 * Gives the grid its seven captioned columns, the month column being the widest, and eight rows.
 */
#include "app/core/SumGridLayout.h"

void SetUpSumGrid(Grid& grid) {
  LayOutGrid(grid,
             {{"Month", 1350},
              {"Usage", 1000},
              {"Com. Costs", 1000},
              {"Serv. Costs", 1000},
              {"Sum", 1000},
              {"Transmitted", 1000},
              {"Received", 1000}},
             8);
}
