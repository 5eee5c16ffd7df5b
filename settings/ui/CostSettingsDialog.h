#pragma once
// What the three settings dialogs share: a copy of the settings they edit, the
// services they use, whether the user has changed a value, and OK and Cancel. OK
// does nothing more than close without changes; otherwise it asks, then takes and
// saves through the dialog's own TakeAndSave, and the taken settings are accepted.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <optional>

#include "costs/CostSettings.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "settings/SettingsDialogOk.h"

class CostSettingsDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(CostSettingsDialog)

 public:
  bool Changed() const { return changed_; }
  // The dialog's copy of the settings, with what an OK has taken into it so far.
  const CostSettings& Settings() const { return settings_; }
  // The settings OK took, for the caller to put in use; nothing after Cancel or an OK without changes.
  const std::optional<CostSettings>& Accepted() const { return accepted_; }

  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;

 protected:
  CostSettingsDialog(const CostSettings& settings, SettingsStore& store, const RegionalFormats& formats,
                     MessageBoxes& boxes, QWidget* parent);

  // OK and Cancel side by side, OK's left edge and both tops in twips.
  void PlaceButtons(int okLeft, int top);
  // Takes the values into the settings and stores them; Invalid once it has told the user.
  virtual TakeOutcome TakeAndSave() = 0;

  CostSettings settings_;
  SettingsStore& store_;
  const RegionalFormats& formats_;
  MessageBoxes& boxes_;
  bool changed_ = false;

 private:
  void OkClicked();

  std::optional<CostSettings> accepted_;
};
