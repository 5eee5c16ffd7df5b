#pragma once
// The service-costs dialog: whether provider costs are computed, the charges per
// connection, per time connected, per calendar period and per megabyte, and the
// rounding of the time to whole minutes.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "costs/CostSettings.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "settings/ServCostsBoxTexts.h"
#include "settings/ui/CostSettingsDialog.h"

class ServiceCostsDialog final : public CostSettingsDialog {
  Q_DECLARE_TR_FUNCTIONS(ServiceCostsDialog)

 public:
  // OK takes the values into a copy of settings, saves them and accepts the copy.
  ServiceCostsDialog(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                     MessageBoxes& boxes, QWidget* parent = nullptr);

  // The controls; currencyUnitLabels numbered 2 to 5 as the controls are.
  QCheckBox* servEnabledBox;
  QGroupBox* serviceFrame;
  QLabel* servConnectLabel;
  QLineEdit* servConnectBox;
  std::array<QLabel*, 6> currencyUnitLabels{};
  QLabel* servPeriodLabel;
  QLineEdit* servPeriodBox;
  QLabel* periodSlash;
  QComboBox* servPeriodList;
  QLabel* servFlatLabel;
  QLineEdit* servFlatBox;
  QLabel* flatSlash;
  QComboBox* servFlatList;
  QLabel* dataChargeLabel;
  QLineEdit* servDataBox;
  QLabel* dataSlash;
  QLabel* megabyteLabel;
  QGroupBox* roundingFrame;
  QRadioButton* exactOption;
  QRadioButton* wholeMinuteOption;

 private:
  void CreateControls();
  void Load();
  void ApplyEnabling();
  void DescribeUnits();
  TakeOutcome TakeAndSave() override;
  QWidget* FieldBox(ServField field) const;
};
