// pppd as the source of the connections: chosen at the first start where Linux
// keeps its messages, and shown on the logging indicator.
#include "app/core/LoggingIndicator.h"
#include "app/core/MainWindowModel.h"
#include "app/core/Messages.h"
#include "ingest/ConnectionSource.h"
#include "ingest/ImportJournal.h"
#include "ingest/pppd/SyslogScanner.h"

namespace {

// True when the scan finds at least one pppd line. A file that cannot be opened counts as having
// none, so the search goes on to the next candidate without a message.
bool FileHasPppd(SystemLogFiles& logs, const std::string& path) {
  FileError error = FileError::None;
  const auto file = logs.Open(path, error);
  if (!file) return false;
  const auto bytes = OpenLogBytes(*file, IsGzipName(path), 0);
  return !ScanSyslog(*bytes, 0, 0, {}).lines.empty();
}

bool JournalHasPppd(SystemJournal& journal) {
  bool found = false;
  FileError error = FileError::None;
  // The read runs before found is looked at, as && goes from left to right. A read that fails
  // counts as nothing found, even if it had already delivered an entry.
  return journal.ReadPppd(
             "", [&found](const JournalEntry&) { found = true; }, error) &&
         found;
}

}  // namespace

void MainWindowModel::ChooseSourceAtFirstStart() {
  // A saved choice or a finished first start ends the search, so a later start does not override
  // what is set.
  if (LoadConnectionSource(settings_).chosen || settings_.Read(kStateSection, kFirstStartKey)) return;
  // A Windows set-up in the data folder keeps the driver's log.
  if (fs_.Exists(JoinPath(system_.ProgramDirectory(), "system.reg")) ||
      fs_.Exists(JoinPath(system_.WindowsDirectory(), kDriverLogName)))
    return;
  ConnectionSourceSettings found;
  found.logFile = kDefaultPppdLogFile;
  if (searchJournal_ && journal_ && JournalHasPppd(*journal_)) {
    found.source = ConnectionSource::SystemJournal;
    sourceChosenText_ = kJournalChosenText;
  } else {
    // Reached when the journal gave nothing. The order of the candidates decides: if the second
    // and third both hold pppd lines, the second is saved.
    for (const std::string& path : pppdLogCandidates_)
      if (logFiles_ && FileHasPppd(*logFiles_, path)) {
        found.source = ConnectionSource::PppdLogFiles;
        found.logFile = path;
        sourceChosenText_ = kLogFileChosenText + path + ".";
        break;
      }
  }
  if (found.source != ConnectionSource::WindowsDriverLog) SaveConnectionSource(settings_, found);
}

bool MainWindowModel::ShowSourceState() {
  if (LoadConnectionSource(settings_).source == ConnectionSource::WindowsDriverLog) {
    view_.EnableLoggingCommand(true, "");
    return false;
  }
  // An error of the source as a whole outranks unreadable parts: with both present the state is
  // Unreadable, with parts alone PartlyReadable.
  const SourceState state = sourceError_ != FileError::None ? SourceState::Unreadable
                            : !unreadableParts_.empty()     ? SourceState::PartlyReadable
                                                            : SourceState::Readable;
  if (loggingIndicator_) DrawSourceState(*loggingIndicator_, state);
  view_.EnableLoggingCommand(false, kLoggingNotForPppd);
  loggingOn_ = false;
  return true;
}
