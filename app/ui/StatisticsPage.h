#pragma once
#include <QWidget>

#include "app/ui/ValueLabel.h"
#include "views/Statistics.h"

// Page 1: the frame "Connection Log Analyzis" with the analysis of the shown range.
class StatisticsPage : public QWidget {
 public:
  explicit StatisticsPage(QWidget* parent);
  void Show(const StatisticsTexts& texts);

 private:
  ValueLabel *lblStart_, *lblEnd_, *lblLongUp_, *lblLongDwn_, *lblLongDur_, *lblShortUp_, *lblShortDwn_,
      *lblShortDur_, *lblAverage_, *lblNumSes_, *lblErrCRC_, *lblErrTimeOut_, *lblErrAlign_, *lblOverrnErr_,
      *lblFramErr_, *lblErrBufOverrn_, *lblErrIncomplPack_;
};
