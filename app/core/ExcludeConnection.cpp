// Taking a wrong connection out of every sum, and bringing it back, without touching
// what the session log holds: one record appended at its end.
#include "app/core/ExcludeConnection.h"

#include "app/core/MainWindowPresenter.h"

namespace {

std::string Reason(FileError error) {
  switch (error) {
    case FileError::AccessDenied:
      return Tr("Exclusion", "You may not write into the data folder, or its disk is read-only.");
    case FileError::NoSpace: return Tr("Exclusion", "The disk is full.");
    case FileError::Busy: return Tr("Exclusion", "Another copy of the program holds the log.");
    default: return Tr("Exclusion", "The log could not be written.");
  }
}

}  // namespace

void MainWindowPresenter::ExcludeConnection(std::size_t gridRow, bool exclude) {
  const auto index = log_.TableRow(gridRow);
  if (!index) return;
  const auto error = session_.MarkConnection(*index, exclude);
  if (!error) return;
  if (*error != FileError::None) {
    messages_.Show(Tr("Exclusion", kExclusionNotSaved) + Reason(*error), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
    return;
  }
  view_.SetBusyCursor(true);
  RefreshLog(RefreshMode::Reread);
  ShowStatusText(Tr("Exclusion", exclude ? kConnectionExcludedText : kConnectionIncludedText));
  view_.SetBusyCursor(false);
}
