#pragma once
// The communication-costs dialog: whether telephone costs are computed, the
// charge per connection, three rates per minute, the delay of the Delayed Rate,
// and the zone of every hour of the week, painted with the mouse.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "costs/CommCostsForm.h"
#include "costs/CostSettings.h"
#include "costs/SettingsDialogOk.h"
#include "costs/clsRates.h"
#include "costs/ui/RatePicture.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"

class frmCCosts final : public QDialog {
 public:
  // OK takes the values into settings, saves them and sets gfUpdateUI.
  frmCCosts(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats, MessageBoxes& boxes,
            bool& gfUpdateUI, QWidget* parent = nullptr);

  bool fChanged() const { return changed_; }
  std::int16_t iSelectedRate() const { return selectedRate_; }
  const clsRates& Rates() const { return rates_; }

  // The controls; arrays numbered as the controls are, element 0 of optRate,
  // lblColorRate and txtRate unused.
  QCheckBox* chEnabled;
  QGroupBox* fraRates;
  QLabel* lblComCon;
  QLineEdit* txtComCon;
  std::array<QLabel*, 4> lbCUnit{};
  std::array<QRadioButton*, 4> optRate{};
  std::array<QLabel*, 4> lblColorRate{};
  std::array<QLineEdit*, 4> txtRate{};
  QLabel* lblDelay;
  QLineEdit* txtDelay;
  QLabel* lblTUnit;
  RatePicture* picRates;
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void Load();
  void ApplyEnabling();
  void OptRateClick();
  void PicRatesMouse(Qt::MouseButtons buttons, QPointF at);
  void CmdOkClick();
  TakeOutcome TakeAndSave();
  CommCostsForm Form() const;
  QWidget* FieldBox(CommField field) const;

  CostSettings& settings_;
  SettingsStore& store_;
  const RegionalFormats& formats_;
  MessageBoxes& boxes_;
  bool& gfUpdateUI_;
  clsRates rates_;
  std::int16_t selectedRate_ = 1;
  bool changed_ = false;
};
