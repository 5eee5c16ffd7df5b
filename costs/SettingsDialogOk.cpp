/*
 * Decides whether OK may close a settings dialog: true lets it close, false keeps it open for the
 * user.
 */
#include "costs/SettingsDialogOk.h"

bool SettingsDialogOk(bool fChanged, MessageBoxes& boxes, bool& gfUpdateUI,
                      const std::function<TakeOutcome()>& takeAndSave) {
  if (!fChanged) return true;
  if (boxes.Show(kSaveSettingsQuestion, MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Ok) !=
      MessageAnswer::Ok)
    return false;
  const TakeOutcome outcome = takeAndSave();
  if (outcome == TakeOutcome::Invalid) return false;
  // A failed save is reported but does not hold the dialog open: the result is still true.
  if (outcome == TakeOutcome::NotSaved)
    boxes.Show(kSettingsNotSaved, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  gfUpdateUI = true;
  return true;
}
