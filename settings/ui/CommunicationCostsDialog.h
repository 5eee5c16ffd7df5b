#pragma once
// The communication-costs dialog: whether telephone costs are computed, the
// charge per connection, three rates per minute, the delay of the Delayed Rate,
// the zone of every hour of the week, painted with the mouse or set with the keys,
// and the holidays billed like a chosen weekday.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdint>

#include "costs/CostSettings.h"
#include "costs/RateTable.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "settings/CommCostsBoxTexts.h"
#include "settings/ui/CostSettingsDialog.h"
#include "settings/ui/RatePicture.h"

class CommunicationCostsDialog final : public CostSettingsDialog {
  Q_DECLARE_TR_FUNCTIONS(CommunicationCostsDialog)

 public:
  // OK takes the values into a copy of settings, saves them and accepts the copy.
  CommunicationCostsDialog(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                           MessageBoxes& boxes, QWidget* parent = nullptr);

  std::int16_t SelectedZone() const { return selectedRate_; }
  const RateTable& Rates() const { return rates_; }

  // The controls; arrays numbered as the controls are, element 0 of zoneOptions,
  // zoneSwatches and rateBoxes unused.
  QCheckBox* enabledBox;
  QGroupBox* ratesFrame;
  QLabel* connectChargeLabel;
  QLineEdit* connectChargeBox;
  std::array<QLabel*, 4> currencyUnitLabels{};
  std::array<QRadioButton*, 4> zoneOptions{};
  std::array<QLabel*, 4> zoneSwatches{};
  std::array<QLineEdit*, 4> rateBoxes{};
  QLabel* delayLabel;
  QLineEdit* delayBox;
  QLabel* delayUnitLabel;
  RatePicture* ratesPicture;
  QGroupBox* holidaysFrame;
  QLabel* holidayDateLabel;
  QLineEdit* holidayDateBox;
  QPushButton* addHolidayButton;
  QListWidget* holidayList;  // one "YYYY-MM-DD" a row, in order
  QPushButton* removeHolidayButton;
  QLabel* holidayRatesDayLabel;
  QComboBox* holidayRatesDayList;  // Sunday first

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void Load();
  void ApplyEnabling();
  void ZoneOptionClicked();
  void RatesPictureMouse(Qt::MouseButtons buttons, QPointF at);
  void SetRateCell(int hour, int day, std::int16_t code);
  QString RateCellName(int hour, int day) const;
  void DescribeUnits();
  void CreateHolidayControls();
  void ShowHolidays();
  void AddHoliday();
  void RemoveHoliday();
  TakeOutcome TakeAndSave() override;
  CommCostsBoxTexts Form() const;
  QWidget* FieldBox(CommField field) const;

  RateTable rates_;
  Holidays holidays_;  // the list as edited
  std::int16_t selectedRate_ = 1;
};
