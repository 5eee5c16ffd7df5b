#pragma once
#include <QCoreApplication>
#include <QWidget>

#include "app/ui/ValueLabel.h"
#include "views/PeriodForecast.h"
#include "views/Statistics.h"

class QScrollArea;

// Page 1: the frame "Connection Log Analyzis" with the analysis of the shown range,
// and under it, scrolled to, the billing period under way.
class StatisticsPage : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(StatisticsPage)

 public:
  explicit StatisticsPage(QWidget* parent);
  void Show(const StatisticsTexts& texts);
  void Show(const ForecastTexts& texts);
  QScrollArea* ScrollArea() const { return scroll_; }
  QWidget* BillingPeriodFrame() const { return billingFrame_; }

 private:
  ValueLabel *periodStart_, *periodEnd_, *longestStart_, *longestEnd_, *longestMinutes_, *shortestStart_, *shortestEnd_,
      *shortestMinutes_, *averageMinutes_, *sessions_, *crcErrors_, *timeoutErrors_, *alignmentErrors_, *overrunErrors_,
      *framingErrors_, *bufferOverrunErrors_, *incompletePackets_;
  ValueLabel *billingPeriod_, *daysLeft_, *usedMinutes_, *usedMegabytes_, *usedCosts_, *projectedMinutes_,
      *projectedMegabytes_, *projectedCosts_, *minutesLeftPerDay_, *dataLeftPerDay_, *budgetLeftPerDay_;
  QScrollArea* scroll_;
  QWidget* billingFrame_;

  void CreateBillingPeriodFrame(QWidget* content);
};
