#pragma once
// The Copy command: the selection of the page in front onto the clipboard.
#include "platform/Clipboard.h"
#include "views/Grid.h"
#include "views/Statistics.h"

inline constexpr int kTabLog = 0;
inline constexpr int kTabStatistics = 1;
inline constexpr int kTabSummary = 2;

// Empties the clipboard, then puts the text of the page activeTab on it: the
// selection of logGrid (0) or summaryGrid (2), or the whole statistics page (1).
// Any other page leaves the clipboard empty.
void CopyFromPage(int activeTab, Grid& logGrid, Grid& summaryGrid, const StatisticsTexts& statistics,
                  Clipboard& clipboard);
