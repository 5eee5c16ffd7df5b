#include "settings/SettingsDialogOk.h"

bool SettingsDialogOk(bool changed, MessageBoxes& boxes, bool& settingsSaved,
                      const std::function<TakeOutcome()>& takeAndSave) {
  if (!changed) return true;
  if (boxes.Show(kSaveSettingsQuestion, MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Ok) !=
      MessageAnswer::Ok)
    return false;
  const TakeOutcome outcome = takeAndSave();
  if (outcome == TakeOutcome::Invalid) return false;
  if (outcome == TakeOutcome::NotSaved)
    boxes.Show(kSettingsNotSaved, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
  settingsSaved = true;
  return true;
}
