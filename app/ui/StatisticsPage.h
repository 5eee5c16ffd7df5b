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
  ValueLabel *periodStart_, *periodEnd_, *longestStart_, *longestEnd_, *longestMinutes_, *shortestStart_, *shortestEnd_,
      *shortestMinutes_, *averageMinutes_, *sessions_, *crcErrors_, *timeoutErrors_, *alignmentErrors_, *overrunErrors_,
      *framingErrors_, *bufferOverrunErrors_, *incompletePackets_;
};
