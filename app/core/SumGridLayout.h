#pragma once
#include "views/Grid.h"

// The monthly summary grid at start: 7 columns, 8 rows, the header row and widths.
void SetUpSumGrid(Grid& grid);
