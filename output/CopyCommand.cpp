#include "output/CopyCommand.h"

#include "output/ClipboardText.h"

void CopyFromPage(int iActiveTab, Grid& grdTime, Grid& grdSum, const StatisticsTexts& statistics,
                  Clipboard& clipboard) {
  clipboard.Clear();
  switch (iActiveTab) {
    case kTabLog:
      clipboard.SetText(GridSelectionText(grdTime));
      break;
    case kTabStatistics:
      clipboard.SetText(StatisticsPageText(statistics));
      break;
    case kTabSummary:
      clipboard.SetText(GridSelectionText(grdSum));
      break;
    default:
      break;
  }
}
