#pragma once
// The plain text that Copy puts on the clipboard.
#include <string>

#include "views/Grid.h"
#include "views/Statistics.h"

// The selected cells, row by row: each cell's text followed by TAB (the last
// one of a row too), each row followed by CR LF. The grid's current cell is
// left on the last copied cell.
std::string GridSelectionText(Grid& grid);

// The statistics page in its order, one line a caption: the caption, then its
// values, each after a TAB; each line followed by CR LF.
std::string StatisticsPageText(const StatisticsTexts& texts);
