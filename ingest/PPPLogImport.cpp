#include "ingest/PPPLogImport.h"

#include "adapter/DialUpAdapter.h"
#include "ingest/ImportJournal.h"
#include "ingest/ItemReader.h"
#include "ingest/LineClassifier.h"
#include "ingest/LineTimeParser.h"
#include "store/EventFile.h"

namespace {

// How the import of one file ended.
enum class Outcome {
  Done,     // imported and deleted, or not there
  Waiting,  // held by another process or unreadable: its lines stay for a later import
  Failed,
};

class Importer {
 public:
  Importer(FileSystem& fs, SystemInfo& system) : fs_(fs) {
    dialect_ = GetWindowsVersion(system);
    windowsDir_ = system.WindowsDirectory();
    programDir_ = system.ProgramDirectory();
    driverLog_ = JoinPath(windowsDir_, kDriverLogName);
    pendingLog_ = driverLog_ + kPendingDriverLogSuffix;
    sessionLog_ = JoinPath(programDir_, kSessionLogName);
    journal_ = JoinPath(programDir_, kImportJournalName);
  }

  ImportResult Run() {
    if (windowsDir_.empty()) return {false, 0};
    // Looked for before the lock, which a read-only data folder may not give.
    if (NothingToImport()) return {true, 0};
    FileError error = FileError::None;
    const auto lock = LockSessionLog(fs_, programDir_, false, error);
    if (!lock) return {error == FileError::Busy, 0};  // another copy is importing
    if (!Recover()) return {false, 0};
    // Lines of an interrupted import are older than anything in a new driver log, and
    // the new log may only take the pending name once the old lines are stored.
    Outcome outcome = fs_.Exists(pendingLog_) ? ImportFile(pendingLog_, true) : Outcome::Done;
    if (outcome == Outcome::Done) outcome = ImportFile(driverLog_, false);
    return {outcome != Outcome::Failed, events_};
  }

  // Finishes or undoes what a killed import left behind.
  bool Recover() {
    FileError error = FileError::None;
    const auto text = fs_.ReadWholeFile(journal_, error);
    if (!text) return error == FileError::NotFound;
    const auto journal = ImportJournal::Parse(*text);
    if (journal) cursor_ = journal->cursor;
    if (journal && journal->state == ImportJournal::State::Idle) return true;
    if (journal && journal->state == ImportJournal::State::Pending) {
      if (!CutSessionLog(journal->length)) return false;
    } else if (journal) {
      if (!RemoveDriverLog(pendingLog_)) return false;
    }
    // A journal that is no journal was not written by us; the pending lines are kept.
    return RemoveJournal();
  }

 private:
  // No driver log and nothing left behind by a killed import.
  bool NothingToImport() {
    if (fs_.Exists(driverLog_) || fs_.Exists(pendingLog_)) return false;
    FileError error = FileError::None;
    const auto text = fs_.ReadWholeFile(journal_, error);
    if (!text) return error == FileError::NotFound;
    const auto journal = ImportJournal::Parse(*text);
    return journal && journal->state == ImportJournal::State::Idle;
  }

  bool CutSessionLog(std::uint64_t length) {
    const auto size = fs_.FileSize(sessionLog_);
    if (!size || *size <= length) return true;
    FileError error = FileError::None;
    auto file = fs_.OpenWrite(sessionLog_, error);
    return file && file->Truncate(length) == FileError::None && file->Sync() == FileError::None;
  }

  bool WriteJournal(ImportJournal::State state, std::uint64_t length) {
    return fs_.WriteFileAtomically(journal_, ImportJournal::Serialize({state, length, cursor_})) == FileError::None;
  }

  // The system log's cursor outlives every import; only a journal without one goes.
  bool RemoveJournal() {
    if (!cursor_.empty()) return WriteJournal(ImportJournal::State::Idle, 0);
    const FileError e = fs_.Remove(journal_);
    if (e != FileError::None && e != FileError::NotFound) return false;
    fs_.SyncDirectory(programDir_);
    return true;
  }

  bool RemoveDriverLog(const std::string& path) {
    FileError e = fs_.Remove(path);
    if (e == FileError::AccessDenied) {
      fs_.ClearAttributes(path);
      e = fs_.Remove(path);
    }
    if (e != FileError::None && e != FileError::NotFound) return false;
    fs_.SyncDirectory(windowsDir_);
    return true;
  }

  std::unique_ptr<EventAppender> OpenSessionLog() {
    FileError error = FileError::None;
    auto appender = EventAppender::Open(fs_, sessionLog_, error);
    if (!appender && error == FileError::AccessDenied) {
      fs_.ClearAttributes(sessionLog_);
      appender = EventAppender::Open(fs_, sessionLog_, error);
    }
    return appender;
  }

  Outcome ImportFile(const std::string& path, bool alreadyPending) {
    FileError error = FileError::None;
    auto source = fs_.OpenRead(path, true, error);
    if (!source) {
      if (error == FileError::NotFound) return Outcome::Done;
      return error == FileError::AccessDenied || error == FileError::Busy ? Outcome::Waiting : Outcome::Failed;
    }
    // The file may have been taken away while we waited for it.
    if (fs_.Identity(path) != std::optional(source->Identity())) return Outcome::Waiting;

    auto appender = OpenSessionLog();
    if (!appender) return Outcome::Failed;
    if (!WriteJournal(ImportJournal::State::Pending, appender->StartPosition())) return Outcome::Failed;
    if (!alreadyPending) {
      // Never over the lines of an interrupted import.
      if (fs_.RenameNoReplace(path, pendingLog_) != FileError::None) {
        RemoveJournal();
        return Outcome::Failed;
      }
      fs_.SyncDirectory(windowsDir_);
    }

    // A line passed over would be deleted with the driver log: the first failed
    // write ends the import, and the next one reads the whole file again.
    appender->SetFailureLimit(1);
    ItemReader reader(*source);
    LineTimeParser times;
    std::string_view item;
    DateTime time;
    std::uint64_t stored = 0;
    while (reader.Next(item, error)) {
      if (!times.Parse(item, time)) continue;
      const std::int16_t code = ClassifyLine(GetLineMessage(item), dialect_);
      if (code == EV_NONE) continue;
      std::int32_t value = 0;
      switch (GetValueClass(code)) {
        case VALUE_DECIMAL: value = ParseDecimalValue(item); break;
        case VALUE_HEX: value = ParseHexValue(item); break;
        default: break;
      }
      appender->Append(LogEvent{time, code, value});
      ++stored;
      if (appender->LimitReached()) break;
    }
    appender->Flush();
    if (error != FileError::None || appender->FailedWrites() > 0 || appender->Commit() != FileError::None) {
      // Undo now; the journal stays pending, so the next import reads the whole file again.
      CutSessionLog(appender->StartPosition());
      return Outcome::Failed;
    }
    const std::uint64_t end = appender->Position();
    appender.reset();
    source.reset();
    if (!WriteJournal(ImportJournal::State::Committed, end)) return Outcome::Failed;
    events_ += stored;
    if (!RemoveDriverLog(pendingLog_)) return Outcome::Failed;
    return RemoveJournal() ? Outcome::Done : Outcome::Failed;
  }

  FileSystem& fs_;
  int dialect_ = 0;
  std::string windowsDir_, programDir_, driverLog_, pendingLog_, sessionLog_, journal_;
  std::uint64_t events_ = 0;
  std::string cursor_;  // the system log's, kept as it is
};

}  // namespace

ImportResult ImportPPPLog(FileSystem& fs, SystemInfo& system) { return Importer(fs, system).Run(); }

std::unique_ptr<FileLock> LockSessionLog(FileSystem& fs, const std::string& programDir, bool wait, FileError& error) {
  return fs.LockFile(JoinPath(programDir, kImportLockName), wait, error);
}

bool RecoverInterruptedImport(FileSystem& fs, SystemInfo& system) { return Importer(fs, system).Recover(); }
