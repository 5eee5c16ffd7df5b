#pragma once
// What the three settings dialogs share: the settings they edit and the services
// they use, whether the user has changed a value, and OK and Cancel. OK does
// nothing more than close without changes; otherwise it asks, then takes and
// saves through the dialog's own TakeAndSave, and sets settingsSaved.
#include <QDialog>
#include <QPushButton>

#include "costs/CostSettings.h"
#include "platform/MessageBoxes.h"
#include "platform/RegionalFormats.h"
#include "platform/SettingsStore.h"
#include "settings/SettingsDialogOk.h"

class CostSettingsDialog : public QDialog {
 public:
  bool Changed() const { return changed_; }

  QPushButton* okButton = nullptr;
  QPushButton* cancelButton = nullptr;

 protected:
  CostSettingsDialog(CostSettings& settings, SettingsStore& store, const RegionalFormats& formats, MessageBoxes& boxes,
                     bool& settingsSaved, QWidget* parent);

  // OK and Cancel side by side, OK's left edge and both tops in twips.
  void PlaceButtons(int okLeft, int top);
  // Takes the values into the settings and stores them; Invalid once it has told the user.
  virtual TakeOutcome TakeAndSave() = 0;

  CostSettings& settings_;
  SettingsStore& store_;
  const RegionalFormats& formats_;
  MessageBoxes& boxes_;
  bool changed_ = false;

 private:
  void OkClicked();

  bool& settingsSaved_;
};
