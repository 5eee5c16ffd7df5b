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

class OptionsDialog final : public QDialog {
 public:
  // OK takes the seconds into settings, saves them and sets settingsSaved.
  OptionsDialog(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats, MessageBoxes& boxes,
             bool& settingsSaved, QWidget* parent = nullptr);

  bool changed() const { return changed_; }

  QGroupBox* connectionTimeFrame;
  QLabel* explanationLabel;
  QLabel* connectTimeLabel;
  QLineEdit* additionalConnectTimeBox;
  QLabel* delayUnitLabel;
  QPushButton* okButton;
  QPushButton* cancelButton;

 private:
  void OkClicked();
  TakeOutcome TakeAndSave();

  CostSettings& settings_;
  SettingsStore& store_;
  const RegionalFormats& formats_;
  MessageBoxes& boxes_;
  bool& settingsSaved_;
  bool changed_ = false;
};
