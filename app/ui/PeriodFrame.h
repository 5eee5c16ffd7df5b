#pragma once
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/core/MainView.h"

// Frame2: "View whole log", "View log from:" a day "to" a day, "End of log".
class PeriodFrame : public QFrame {
  Q_DECLARE_TR_FUNCTIONS(PeriodFrame)

 public:
  explicit PeriodFrame(QWidget* parent);
  // Shows the state without raising any of the controls' signals.
  void Show(const PeriodControls& controls);

  QRadioButton* wholeLogOption;
  QRadioButton* periodOption;
  QLineEdit* fromBox;
  QLabel* toLabel;
  QLineEdit* toBox;
  QCheckBox* endOfLogBox;

 private:
  void MakeRoomForCaptions();
};
