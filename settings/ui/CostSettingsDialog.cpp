/*
 * Runs the OK and Cancel buttons for dialogs that edit a private copy of the cost settings. OK
 * hands the derived dialog's TakeAndSave to SettingsDialogOk, and the outcome decides whether the
 * dialog closes.
 */
#include "settings/ui/CostSettingsDialog.h"

#include "settings/ui/DialogFrame.h"

namespace {
constexpr int kButtonWidth = 1155, kButtonHeight = 315, kButtonStep = 1440;
}

CostSettingsDialog::CostSettingsDialog(const CostSettings& settings, SettingsStore& store,
                                       const RegionalFormats& formats, MessageBoxes& boxes, QWidget* parent)
    : QDialog(parent), settings_(settings), store_(store), formats_(formats), boxes_(boxes) {}

void CostSettingsDialog::PlaceButtons(int okLeft, int top) {
  okButton = PlaceTwips(new QPushButton(tr("&Ok"), this), "cmdOk", okLeft, top, kButtonWidth, kButtonHeight);
  okButton->setDefault(true);
  // A step of 1440 twips less the width of 1155 leaves a gap of 285 between the buttons.
  cancelButton = PlaceTwips(new QPushButton(tr("&Cancel"), this), "cmdCancel", okLeft + kButtonStep, top, kButtonWidth,
                            kButtonHeight);
  connect(okButton, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void CostSettingsDialog::OkClicked() {
  const OkOutcome outcome = SettingsDialogOk(changed_, boxes_, [this] { return TakeAndSave(); });
  if (outcome == OkOutcome::StaysOpen) return;
  // Set before accept(), whose signal may lead the caller straight to Accepted().
  if (outcome == OkOutcome::ClosesWithTaken) accepted_ = settings_;
  accept();
}
