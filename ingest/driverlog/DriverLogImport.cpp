#include "ingest/driverlog/DriverLogImport.h"

#include "adapter/DialUpAdapter.h"
#include "ingest/ImportRecovery.h"
#include "ingest/driverlog/ItemReader.h"
#include "ingest/driverlog/LineClassifier.h"
#include "ingest/driverlog/LineTimeParser.h"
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
  Importer(FileSystem& fs, SystemInfo& system) : fs_(fs), dialect_(GetWindowsVersion(system)), steps_(fs, system) {}

  ImportResult Run() {
    if (steps_.WindowsDirectory().empty()) return {false, 0};
    // Looked for before the lock, which a read-only data folder may not give.
    if (NothingToImport()) return {true, 0};
    FileError error = FileError::None;
    const auto lock = LockSessionLog(fs_, steps_.ProgramDirectory(), false, error);
    if (!lock) return {error == FileError::Busy, 0};  // another copy is importing
    if (!steps_.Recover()) return {false, 0};
    // Lines of an interrupted import are older than anything in a new driver log, and
    // the new log may only take the pending name once the old lines are stored.
    const std::string& pending = steps_.PendingDriverLog();
    Outcome outcome = fs_.Exists(pending) ? ImportFile(pending, true) : Outcome::Done;
    if (outcome == Outcome::Done) outcome = ImportFile(steps_.DriverLog(), false);
    return {outcome != Outcome::Failed, events_};
  }

 private:
  // No driver log and nothing left behind by a killed import.
  bool NothingToImport() {
    if (fs_.Exists(steps_.DriverLog()) || fs_.Exists(steps_.PendingDriverLog())) return false;
    FileError error = FileError::None;
    const auto text = fs_.ReadWholeFile(steps_.Journal(), error);
    if (!text) return error == FileError::NotFound;
    const auto journal = ImportJournal::Parse(*text);
    return journal && journal->state == ImportJournal::State::Idle;
  }

  std::unique_ptr<EventAppender> OpenSessionLog() {
    const std::string& sessionLog = steps_.SessionLog();
    FileError error = FileError::None;
    auto appender = EventAppender::Open(fs_, sessionLog, error);
    if (!appender && error == FileError::AccessDenied) {
      fs_.ClearAttributes(sessionLog);
      appender = EventAppender::Open(fs_, sessionLog, error);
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
    if (!steps_.WriteJournal(ImportJournal::State::Pending, appender->StartPosition())) return Outcome::Failed;
    if (!alreadyPending) {
      // Never over the lines of an interrupted import.
      if (fs_.RenameNoReplace(path, steps_.PendingDriverLog()) != FileError::None) {
        steps_.RemoveJournal();
        return Outcome::Failed;
      }
      fs_.SyncDirectory(steps_.WindowsDirectory());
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
      steps_.CutSessionLog(appender->StartPosition());
      return Outcome::Failed;
    }
    const std::uint64_t end = appender->Position();
    appender.reset();
    source.reset();
    if (!steps_.WriteJournal(ImportJournal::State::Committed, end)) return Outcome::Failed;
    events_ += stored;
    if (!steps_.RemoveDriverLog(steps_.PendingDriverLog())) return Outcome::Failed;
    return steps_.RemoveJournal() ? Outcome::Done : Outcome::Failed;
  }

  FileSystem& fs_;
  int dialect_ = 0;  // before steps_, so the registry is read in the order it always was
  ImportRecovery steps_;
  std::uint64_t events_ = 0;
};

}  // namespace

ImportResult ImportDriverLog(FileSystem& fs, SystemInfo& system) { return Importer(fs, system).Run(); }
