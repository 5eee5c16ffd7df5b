#pragma once
// The options dialog: the connect time that precedes every logged connection.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "costs/CostSettings.h"
#include "costs/SettingsDialogOk.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

class frmOptions final : public QDialog {
 public:
  // OK takes the seconds into settings, saves them and sets gfUpdateUI.
  frmOptions(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats, MessageBoxes& boxes,
             bool& gfUpdateUI, QWidget* parent = nullptr);

  bool fChanged() const { return changed_; }

  QGroupBox* fraConnectionTime;
  QLabel* Label2;
  QLabel* Label1;
  QLineEdit* txtAditionalConnectTime;
  QLabel* lblTUnit;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 private:
  void CmdOkClick();
  TakeOutcome TakeAndSave();

  CostSettings& settings_;
  SettingsStore& store_;
  const RegionalFormats& formats_;
  MessageBoxes& boxes_;
  bool& gfUpdateUI_;
  bool changed_ = false;
};
