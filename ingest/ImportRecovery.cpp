/*
 * Settles what an interrupted import left, with the journal's state choosing the step: pending
 * cuts the session log back, committed removes the driver's renamed log, idle changes nothing.
 * Recover also loads cursor_, which later journal writes carry on, so it must run before
 * WriteJournal or RemoveJournal, or a stored cursor is lost.
 */
#include "ingest/ImportRecovery.h"

#include "store/EventFile.h"

ImportRecovery::ImportRecovery(FileSystem& fs, SystemInfo& system)
    : fs_(fs),
      windowsDir_(system.WindowsDirectory()),
      programDir_(system.ProgramDirectory()),
      driverLog_(JoinPath(windowsDir_, kDriverLogName)),
      pendingLog_(driverLog_ + kPendingDriverLogSuffix),
      sessionLog_(JoinPath(programDir_, kSessionLogName)),
      journal_(JoinPath(programDir_, kImportJournalName)) {}

bool ImportRecovery::Recover() {
  FileError error = FileError::None;
  const auto text = fs_.ReadWholeFile(journal_, error);
  // Without a journal nothing was under way; after any other read error the state is unknown, so
  // recovery fails.
  if (!text) return error == FileError::NotFound;
  const auto journal = ImportJournal::Parse(*text);
  if (journal) cursor_ = journal->cursor;
  if (journal && journal->state == ImportJournal::State::Idle) return true;
  if (journal && journal->state == ImportJournal::State::Pending) {
    // On failure the journal stays pending, so the next call tries the cut again.
    if (!CutSessionLog(journal->length)) return false;
  } else if (journal) {
    if (!RemoveDriverLog(pendingLog_)) return false;
  }
  // A journal that is no journal was not written by us; the pending lines are kept.
  return RemoveJournal();
}

bool ImportRecovery::CutSessionLog(std::uint64_t length) {
  const auto size = fs_.FileSize(sessionLog_);
  // With length 500, a log of 650 bytes loses its last 150; one of 500 or less is left alone, so
  // repeating the cut does no harm.
  if (!size || *size <= length) return true;
  FileError error = FileError::None;
  auto file = fs_.OpenWrite(sessionLog_, error);
  return file && file->Truncate(length) == FileError::None && file->Sync() == FileError::None;
}

bool ImportRecovery::WriteJournal(ImportJournal::State state, std::uint64_t length) {
  return fs_.WriteFileAtomically(journal_, ImportJournal::Serialize({state, length, cursor_})) == FileError::None;
}

bool ImportRecovery::RemoveJournal() {
  // Recover returns on idle without using the length, so 0 will do.
  if (!cursor_.empty()) return WriteJournal(ImportJournal::State::Idle, 0);
  const FileError e = fs_.Remove(journal_);
  if (e != FileError::None && e != FileError::NotFound) return false;
  fs_.SyncDirectory(programDir_);
  return true;
}

bool ImportRecovery::RemoveDriverLog(const std::string& path) {
  FileError e = fs_.Remove(path);
  if (e == FileError::AccessDenied) {
    fs_.ClearAttributes(path);
    e = fs_.Remove(path);
  }
  // A file already gone counts as removed, so a recovery that was itself interrupted can be
  // repeated.
  if (e != FileError::None && e != FileError::NotFound) return false;
  fs_.SyncDirectory(windowsDir_);
  return true;
}

std::unique_ptr<FileLock> LockSessionLog(FileSystem& fs, const std::string& programDir, bool wait, FileError& error) {
  return fs.LockFile(JoinPath(programDir, kImportLockName), wait, error);
}

bool RecoverInterruptedImport(FileSystem& fs, SystemInfo& system) { return ImportRecovery(fs, system).Recover(); }
