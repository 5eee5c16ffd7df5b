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
#include <QPointer>
#include <QPushButton>

#include "costs/CostSettings.h"
#include "ingest/ConnectionSourceList.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "settings/LinkChoicesIni.h"
#include "settings/ui/BillingGroupBox.h"
#include "settings/ui/ConnectionSourceBox.h"
#include "settings/ui/CostSettingsDialog.h"
#include "settings/ui/LinkChoicesDialog.h"

class OptionsDialog final : public CostSettingsDialog {
  Q_DECLARE_TR_FUNCTIONS(OptionsDialog)

 public:
  // OK takes the seconds and the billing settings into a copy of settings, saves them,
  // the connections' source, one of sources, the links the live source counts and the
  // look, and accepts the copy; a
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
  // The links' choice while it is open; it may close, or go with this dialog, at any time.
  QPointer<LinkChoicesDialog> linkChoicesDialog;
  // The names the links' choice has taken, stored by OK.
  const LinkNamesTexts& LinkNames() const { return linkNames_; }

 private:
  void OpenLinkChoices();

  TakeOutcome TakeAndSave() override;

  const ConnectionSourceList& sources_;
  LinkNamesTexts linkNames_;
};
