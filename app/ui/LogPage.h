#pragma once
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include "app/core/MainView.h"
#include "app/core/MainWindowPresenter.h"
#include "app/ui/GridView.h"
#include "app/ui/ValueLabel.h"
#include "platform/RegionalFormats.h"

// Page 0: the log grid logGrid and the selection sums under it, each sum under the
// column it sums however wide the columns grow.
class LogPage : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(LogPage)

 public:
  LogPage(Grid& grid, QWidget* parent);
  GridView* LogGrid() const { return logGrid_; }
  void Show(const SumLabels& sums);
  // Narrows the grid's font where the widest starting time of the regional formats
  // would not fit its column at the window's least size; a larger window only widens it.
  void FitGridFont(const RegionalFormats& formats);
  // Puts "Exclude Connection" (or "Include Connection") into menu, for the connection
  // of the grid's current row, and pops menu up at that row on the keyboard's Menu key
  // or Shift+F10. The item is usable only while this page is in front and the row
  // shows a connection.
  void AttachExclusion(QMenu* menu, MainWindowPresenter& model);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceSums();

  GridView* logGrid_;
  QWidget* sumsRow_;
  QLabel* sumCaption_;
  ValueLabel *durationSum_, *transmittedSum_, *receivedSum_, *commCostsSum_, *servCostsSum_;
};
