/*
 * Runs the OK button: unchanged settings close without a question, and anything but Ok, or an
 * invalid box, keeps the dialog open.
 */
#include "settings/SettingsDialogOk.h"

OkOutcome SettingsDialogOk(bool changed, MessageBoxes& boxes, const std::function<TakeOutcome()>& takeAndSave) {
  if (!changed) return OkOutcome::ClosesUnchanged;
  if (boxes.Show(Tr("Settings", kSaveSettingsQuestion), MessageIcon::Question, MessageButtons::OkCancel,
                 MessageAnswer::Ok) != MessageAnswer::Ok)
    return OkOutcome::StaysOpen;
  const TakeOutcome outcome = takeAndSave();
  if (outcome == TakeOutcome::Invalid) return OkOutcome::StaysOpen;
  // A failed save is only told; the dialog still closes with the values taken.
  if (outcome == TakeOutcome::NotSaved)
    boxes.Show(Tr("Settings", kSettingsNotSaved), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  return OkOutcome::ClosesWithTaken;
}
