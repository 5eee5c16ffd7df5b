#pragma once
#include <QLabel>
#include <QWidget>

#include "app/core/MainView.h"
#include "app/ui/GridView.h"

// Page 0: the log grid grdTime and the selection sums under it.
class LogPage : public QWidget {
 public:
  LogPage(Grid& grid, QWidget* parent);
  GridView* grdTime() const { return grdTime_; }
  void Show(const SumLabels& sums);

 private:
  GridView* grdTime_;
  QLabel *lblSumDur1_, *lblSumTrns_, *lblSumRec_, *lblSumComCosts_, *lblSumServCosts_;
};
