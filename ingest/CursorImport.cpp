#include "ingest/CursorImport.h"

#include "ingest/ImportJournal.h"
#include "ingest/ImportRecovery.h"
#include "ingest/SourceCursors.h"
#include "ingest/StoredConnections.h"
#include "store/EventFile.h"

namespace {

bool WriteJournal(FileSystem& fs, const std::string& path, const ImportJournal& journal) {
  return fs.WriteFileAtomically(path, ImportJournal::Serialize(journal)) == FileError::None;
}

bool CutBack(FileSystem& fs, const std::string& path, std::uint64_t length) {
  FileError error = FileError::None;
  auto file = fs.OpenWrite(path, error);
  return file && file->Truncate(length) == FileError::None && file->Sync() == FileError::None;
}

// The import itself; its caller adds what the reader found unreadable.
ImportResult Store(FileSystem& fs, SystemInfo& system, std::string_view source, const CursorReader& read) {
  const std::string programDir = system.ProgramDirectory();
  const std::string journalPath = JoinPath(programDir, kImportJournalName);
  const std::string sessionLog = JoinPath(programDir, kSessionLogName);
  FileError error = FileError::None;
  const auto lock = LockSessionLog(fs, programDir, false, error);
  if (!lock) return {error == FileError::Busy, 0};  // another copy is importing
  if (!RecoverInterruptedImport(fs, system)) return {false, 0};

  const auto stored = ReadSourceCursors(fs, programDir);
  if (!stored) return {false, 0};  // not ours, or not readable: left alone
  SourceCursors cursors = *stored;
  const std::string before = SerializeSourceCursors(cursors);
  SourceCursor& mine = cursors[std::string(source)];

  CursorRead got = read(mine.text);
  if (got.sourceError != FileError::None) return {false, 0, got.sourceError};
  if (got.cursor.empty() || (got.cursor == mine.text && got.events.empty())) return {true, 0};
  // The recorder stored some of pppd's connections while another source was chosen.
  const auto copiesAt = cursors.find(kPppdCopies);
  std::vector<ConnectionSpan> copies =
      copiesAt == cursors.end() ? std::vector<ConnectionSpan>{} : ParsePppdCopies(copiesAt->second.text);
  const std::size_t copiesBefore = copies.size();
  if (source == kJournalSource || source == kLogFilesSource) DropPppdCopies(got.events, copies);
  const bool copiesChanged = copies.size() != copiesBefore || !got.alsoInPppdLog.empty();
  // Another source, an earlier read of this one or the batch itself may have brought them already.
  if (!DropStoredConnections(fs, sessionLog, got.events, mine.lastStart, cursors[kSessionLogMark].text))
    return {false, 0};
  copies.insert(copies.end(), got.alsoInPppdLog.begin(), got.alsoInPppdLog.end());
  if (copiesChanged) {
    if (copies.empty()) cursors.erase(kPppdCopies);
    else cursors[kPppdCopies].text = SerializePppdCopies(copies);
  }
  mine.text = got.cursor;
  const std::string after = SerializeSourceCursors(cursors);
  if (got.events.empty()) {
    const bool ok = WriteJournal(fs, journalPath, {ImportJournal::State::Idle, 0, after});
    return {ok, 0};
  }

  auto appender = EventAppender::Open(fs, sessionLog, error);
  if (!appender) return {false, 0};
  const std::uint64_t start = appender->StartPosition();
  if (!WriteJournal(fs, journalPath, {ImportJournal::State::Pending, start, before})) return {false, 0};
  appender->SetFailureLimit(1);
  for (const LogEvent& event : got.events) {
    appender->Append(event);
    if (appender->LimitReached()) break;
  }
  appender->Flush();
  if (appender->FailedWrites() > 0 || appender->Commit() != FileError::None) {
    // The journal stays pending with the old cursor: the next import reads the same lines again.
    CutBack(fs, sessionLog, start);
    return {false, 0};
  }
  const std::uint64_t end = appender->Position();
  appender.reset();
  // The commit: from here on the events count, and the cursor is past their lines.
  // (the atomic write makes its folder durable as well)
  if (!WriteJournal(fs, journalPath, {ImportJournal::State::Idle, end, after})) return {false, 0};
  return {true, got.events.size()};
}

}  // namespace

ImportResult ImportWithCursor(FileSystem& fs, SystemInfo& system, std::string_view source, const CursorReader& read) {
  // What the reader found unreadable is told whatever became of the rest.
  std::vector<std::string> unreadable;
  bool noPppdLines = false;
  ImportResult result = Store(fs, system, source, [&](const std::string& cursor) {
    CursorRead got = read(cursor);
    unreadable = got.unreadableParts;
    noPppdLines = got.noPppdLines;
    return got;
  });
  result.unreadableParts = std::move(unreadable);
  result.noPppdLines = noPppdLines;
  return result;
}
