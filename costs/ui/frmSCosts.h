#pragma once
// The service-costs dialog: whether provider costs are computed, the charges per
// connection, per time connected, per calendar period and per megabyte, and the
// rounding of the time to whole minutes.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "costs/CostSettings.h"
#include "costs/ServCostsForm.h"
#include "costs/SettingsDialogOk.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

class frmSCosts final : public QDialog {
 public:
  // OK takes the values into settings, saves them and sets gfUpdateUI.
  frmSCosts(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats, MessageBoxes& boxes,
            bool& gfUpdateUI, QWidget* parent = nullptr);

  bool fChanged() const { return changed_; }

  // The controls; lbCUnit numbered 2 to 5 as the controls are.
  QCheckBox* chServ;
  QGroupBox* fraService;
  QLabel* lblServCon;
  QLineEdit* txtServCon;
  std::array<QLabel*, 6> lbCUnit{};
  QLabel* lblServPeriod;
  QLineEdit* txtServPeriod;
  QLabel* Label2;
  QComboBox* cbServPeriod;
  QLabel* lblServFlat;
  QLineEdit* txtServFlat;
  QLabel* Label3;
  QComboBox* cbServFlat;
  QLabel* Label6;
  QLineEdit* txtServData;
  QLabel* Label5;
  QLabel* Label4;
  QGroupBox* fraRounding;
  QRadioButton* optExactly;
  QRadioButton* optWholeMinute;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 private:
  void CreateControls();
  void Load();
  void ApplyEnabling();
  void CmdOkClick();
  TakeOutcome TakeAndSave();
  QWidget* FieldBox(ServField field) const;

  CostSettings& settings_;
  SettingsStore& store_;
  const RegionalFormats& formats_;
  MessageBoxes& boxes_;
  bool& gfUpdateUI_;
  bool changed_ = false;
};
