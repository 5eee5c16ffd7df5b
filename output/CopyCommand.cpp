#include "output/CopyCommand.h"

#include "output/ClipboardText.h"

void CopyFromPage(int activeTab, Grid& logGrid, Grid& summaryGrid, const StatisticsTexts& statistics,
                  Clipboard& clipboard) {
  clipboard.Clear();
  switch (activeTab) {
    case kTabLog: clipboard.SetText(GridSelectionText(logGrid)); break;
    case kTabStatistics: clipboard.SetText(StatisticsPageText(statistics)); break;
    case kTabSummary: clipboard.SetText(GridSelectionText(summaryGrid)); break;
    default: break;
  }
}
