#pragma once
// What OK does in each of the three settings dialogs: nothing without changes,
// otherwise a question, then the dialog's own take and save.
#include <functional>

#include "platform/MessageBoxes.h"
#include "platform/Translation.h"

// Shown through Tr("Settings", ...).
inline constexpr const char* kSaveSettingsQuestion = TR_NOOP("Settings", "Are you sure you want to save new settings?");
inline constexpr const char* kDataNotValid = TR_NOOP("Settings", "Data Not Valid! ");
inline constexpr const char* kNotAValidValue = TR_NOOP("Settings", "Not a Valid Value! ");
inline constexpr const char* kSettingsNotSaved = TR_NOOP(
    "Settings", "The new settings are in use but could not be saved.\rThey will be lost when the program ends.");

enum class TakeOutcome {
  Invalid,   // a value was not valid; the take has told the user
  Saved,     // taken and stored
  NotSaved,  // taken, but the settings store could not keep them
};

enum class OkOutcome {
  StaysOpen,        // the question was cancelled or a value was not valid
  ClosesUnchanged,  // nothing was changed
  ClosesWithTaken,  // new settings were taken, also when storing them failed (the user is told so)
};

OkOutcome SettingsDialogOk(bool changed, MessageBoxes& boxes, const std::function<TakeOutcome()>& takeAndSave);
