// Taking a wrong connection out of every sum, and bringing it back, without touching
// what the session log holds: one record appended at its end.
#include "app/core/ExcludeConnection.h"

#include "app/core/MainWindowModel.h"
#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "store/EventFile.h"
#include "store/ExcludedConnections.h"

namespace {

const char* Reason(FileError error) {
  switch (error) {
    case FileError::AccessDenied: return "You may not write into the data folder, or its disk is read-only.";
    case FileError::NoSpace: return "The disk is full.";
    case FileError::Busy: return "Another copy of the program holds the log.";
    default: return "The log could not be written.";
  }
}

}  // namespace

std::optional<std::size_t> MainWindowModel::LogRowIndex(std::size_t gridRow) const {
  if (gridRow < 1 || gridRow > shownRows_) return std::nullopt;
  const std::int64_t index = range_.first + static_cast<std::int64_t>(gridRow) - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= table_.size()) return std::nullopt;
  return static_cast<std::size_t>(index);
}

std::optional<bool> MainWindowModel::LogRowExcluded(std::size_t gridRow) const {
  const auto index = LogRowIndex(gridRow);
  // A connection begun before the log has no start to be named by.
  if (!index || !table_[*index].startTime) return std::nullopt;
  return table_[*index].excluded;
}

void MainWindowModel::ExcludeConnection(std::size_t gridRow, bool exclude) {
  const auto index = LogRowIndex(gridRow);
  if (!index) return;
  // The rows' starts were moved by the connect seconds of their rebuild; the record
  // names the start as stored.
  const auto key = KeyOfRow(table_, *index, rebuiltWith_.additionalConnectSeconds);
  if (!key) return;
  const std::string folder = system_.ProgramDirectory();
  FileError error = FileError::None;
  {
    // As an import appends: under the session log's lock, after finishing what a
    // killed import left, which could otherwise cut the record off again.
    const auto lock = LockSessionLog(fs_, folder, true, error);
    if (lock && !RecoverInterruptedImport(fs_, system_)) error = FileError::Other;
    else if (lock) error = AppendConnectionMark(fs_, JoinPath(folder, kSessionLogName), ConnectionMark(*key, exclude));
  }
  if (error != FileError::None) {
    messages_.Show(std::string(kExclusionNotSaved) + Reason(error), MessageIcon::Exclamation, MessageButtons::Ok,
                   MessageAnswer::Ok);
    return;
  }
  view_.SetBusyCursor(true);
  RefreshLog(RefreshMode::Reread);
  ShowStatusText(exclude ? kConnectionExcludedText : kConnectionIncludedText);
  view_.SetBusyCursor(false);
}
