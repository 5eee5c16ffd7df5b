#pragma once
// The options dialog: the connect time that precedes every logged connection, and
// the billing period with its warnings, where the connections come from, and whether
// the windows follow the desktop's look.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "costs/CostSettings.h"
#include "ingest/ConnectionSourceList.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "settings/ui/BillingGroupBox.h"
#include "settings/ui/ConnectionSourceBox.h"
#include "settings/ui/CostSettingsDialog.h"

class OptionsDialog final : public CostSettingsDialog {
  Q_DECLARE_TR_FUNCTIONS(OptionsDialog)

 public:
  // OK takes the seconds and the billing settings into a copy of settings, saves them,
  // the connections' source, one of sources, and the look, and accepts the copy; a
  // value that is not valid changes and saves nothing.
  OptionsDialog(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats, MessageBoxes& boxes,
                const ConnectionSourceList& sources, QWidget* parent = nullptr);

  QGroupBox* connectionTimeFrame;
  QLabel* explanationLabel;
  QLabel* connectTimeLabel;
  QLineEdit* additionalConnectTimeBox;
  QLabel* delayUnitLabel;
  BillingGroupBox* billingGroup;
  ConnectionSourceBox* connectionSourceBox;
  QCheckBox* desktopLookBox;

 private:
  TakeOutcome TakeAndSave() override;

  const ConnectionSourceList& sources_;
};
