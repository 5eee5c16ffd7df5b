/*
 * Converts an old-format log into events and puts them in front of those in the session log.
 * ImportOldLog first completes a swap that was cut short, then asks the user; on Yes, Convert
 * parses date and text pairs into memory, writes the recognised ones to a temporary event file and
 * copies the current session log behind them. Until the journal is written, the session log and
 * the old log keep their names and contents, so a failure up to there loses neither. Once it
 * exists, FinishInterruptedOldLogImport carries the swap through, at once or on a later call.
 */
#include "ingest/driverlog/OldLogImport.h"

#include <cstdio>

#include "ingest/ImportRecovery.h"
#include "ingest/driverlog/ItemReader.h"
#include "ingest/driverlog/LineClassifier.h"
#include "platform/Translation.h"
#include "store/EventFile.h"

namespace {

// Shown through Tr("OldLog", ...).
const char* const kReadError = TR_NOOP("OldLog", "Error occured while reading old log!\r\nOld log not imported.");
const char* const kAppendError =
    TR_NOOP("OldLog", "Error occured while appending imported log to new log!\r\nOld log not imported.");
const char* const kOtherError =
    TR_NOOP("OldLog", "Error occured while importing old log!\r\nAction not completed successfully.");
const char* const kQuestion =
    TR_NOOP("OldLog",
            "An old log which is incompatible with this version of Dialtally has been found on your system.\r\n\r\n"
            "Do you want to convert the old log to the new format?");
const char* const kRemoveQuestion =
    TR_NOOP("OldLog", "This action will remove the old log from your system without importing it.");

// Translates the text itself, so callers pass the untranslated constants above.
void ShowError(MessageBoxes& boxes, const char* text) {
  boxes.Show(Tr("OldLog", text), MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok);
}

// A file that was already missing counts as removed, which lets a clean-up step be repeated.
bool IsGone(FileError e) { return e == FileError::None || e == FileError::NotFound; }

}  // namespace

// Accepts a date with or without a time, optionally between # signs; a date alone means midnight.
std::optional<DateTime> ParseOldLogDate(std::string_view item) {
  if (item.size() >= 2 && item.front() == '#' && item.back() == '#') item = item.substr(1, item.size() - 2);
  const std::string text(item);
  int y, mo, d, h = 0, mi = 0, s = 0, used = 0;
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%n %2d:%2d:%2d%n", &y, &mo, &d, &used, &h, &mi, &s, &used);
  // The last %n reached must equal the whole length, so trailing text is refused. "2001-02-03
  // 04:05:06" gives 6 fields and used 19; "2001-02-03" gives 3 and 10; "2001-02-03 04:05" gives 5
  // fields and is rejected.
  if ((fields != 3 && fields != 6) || static_cast<std::size_t>(used) != text.size()) return std::nullopt;
  return MakeDateTime(y, mo, d, h, mi, s);
}

// Takes the items two by two, a date and then its text. On false, records may still hold the pairs
// read before the error.
bool ReadOldLog(FileSystem& fs, const std::string& path, std::vector<OldLogRecord>& records, Progress& status) {
  records.clear();
  FileError error = FileError::None;
  const auto size = fs.FileSize(path);
  auto file = fs.OpenRead(path, false, error);
  if (!file || !size) return false;
  status.SetMin(0);
  // The number of records is not known in advance, so the progress range assumes 40 bytes for
  // each.
  const auto estimate = static_cast<std::int64_t>(*size / 40);
  status.SetMax(static_cast<std::int32_t>(std::min<std::int64_t>(estimate, INT32_MAX)));
  // About ten updates in all: 8000 bytes give a maximum of 200 and a step of 20. Below 400 bytes
  // the step is 0 and every record updates the bar, which also avoids a division by zero below.
  const std::int64_t step = status.Max() / 10;

  ItemReader reader(*file);
  std::string_view item;
  while (reader.Next(item, error)) {
    // Parsed before the next read, because that read invalidates item. The text is read even when
    // the date is bad, so the following pair stays aligned.
    const auto when = ParseOldLogDate(item);
    std::string_view text;
    const bool more = reader.Next(text, error);
    if (error != FileError::None) return false;
    if (when && more) {
      records.emplace_back(*when, std::string(text));
      const auto count = static_cast<std::int64_t>(records.size());
      if (step == 0 || count % step == 0)
        status.SetValue(static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX)));
    }
    // A date with no text after it at the end of the file is dropped without an error.
    if (!more) break;
  }
  return error == FileError::None;
}

bool ConvertOldLog(FileSystem& fs, const std::string& oldPath, const std::string& tempPath,
                   const std::string& readingText, const std::string& writingText, Progress& status) {
  status.SetText(readingText);
  std::vector<OldLogRecord> records;
  // A failed read does not stop the writing, but it makes the final result false, so the caller
  // goes no further with the temporary file.
  const bool read = ReadOldLog(fs, oldPath, records, status);
  status.SetText(writingText);
  FileError error = FileError::None;
  auto out = EventAppender::Open(fs, tempPath, error);
  if (!out) return false;
  for (const auto& [when, text] : records) {
    const std::int16_t code = ClassifyLine(text, 1);
    if (code != EV_NONE) out->Append(LogEvent{when, code, ParseDecimalValue(text)});
  }
  out->Flush();
  if (out->FailedWrites() > 0 || out->Commit() != FileError::None) return false;
  // The maximum was only an estimate, so the bar is moved to its end here.
  status.SetValue(status.Max());
  return read;
}

// Adds the source's events behind those already in target, as raw records. A false result can
// leave target partly extended.
bool AppendEventFile(FileSystem& fs, const std::string& target, const std::string& source) {
  FileError error = FileError::None;
  auto in = fs.OpenRead(source, false, error);
  if (!in) return false;
  auto out = EventAppender::Open(fs, target, error);
  if (!out) return false;
  std::vector<unsigned char> buffer(kLogEventSize * 65536);
  std::size_t filled = 0;
  for (;;) {
    const std::size_t got = in->Read(buffer.data() + filled, buffer.size() - filled, error);
    if (error != FileError::None) return false;
    if (got == 0) break;
    filled += got;
    // A read may end inside an event. Only whole ones are written and the rest moves to the front
    // for the next read; less than one event ever remains, so the buffer has room and a read of 0
    // bytes means the end. A fraction left at the end of the file is not copied.
    const std::size_t whole = filled / kLogEventSize;
    out->AppendRaw(buffer.data(), whole);
    std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(whole * kLogEventSize),
              buffer.begin() + static_cast<std::ptrdiff_t>(filled), buffer.begin());
    filled -= whole * kLogEventSize;
  }
  out->Flush();
  return out->FailedWrites() == 0 && out->Commit() == FileError::None;
}

// The old log is kept under its retired name, not deleted.
bool RetireOldLog(FileSystem& fs, const std::string& programDir) {
  // Renaming over the retired log replaces it in one step.
  const FileError e = fs.Rename(JoinPath(programDir, kOldLogName), JoinPath(programDir, kRetiredLogName));
  return e == FileError::None;
}

// Only the journal's existence counts; its content is not read. Each step is skipped if its file
// has already been moved, so the function can be run again after stopping anywhere, and a failed
// rename leaves the journal for the next call.
bool FinishInterruptedOldLogImport(FileSystem& fs, const std::string& programDir) {
  const std::string journal = JoinPath(programDir, kOldLogJournalName);
  if (!fs.Exists(journal)) return true;
  // The journal is written only once TempLog.log holds every event, old and current.
  const std::string temp = JoinPath(programDir, kTempLogName);
  if (fs.Exists(temp) && fs.Rename(temp, JoinPath(programDir, kSessionLogName)) != FileError::None) return false;
  if (fs.Exists(JoinPath(programDir, kOldLogName)) && !RetireOldLog(fs, programDir)) return false;
  fs.SyncDirectory(programDir);
  return IsGone(fs.Remove(journal)) && fs.SyncDirectory(programDir) == FileError::None;
}

namespace {

// Yes: convert, put the current events behind the converted ones, swap the files.
void Convert(FileSystem& fs, SystemInfo& system, MessageBoxes& boxes, Progress& status) {
  const std::string dir = system.ProgramDirectory();
  const std::string temp = JoinPath(dir, kTempLogName);
  const std::string session = JoinPath(dir, kSessionLogName);
  status.SetText(Tr("OldLog", "Importing log..."));
  status.SetText(Tr("OldLog", "Reading old log.."));
  FileError error = FileError::None;
  // No import of the driver's log may write the session log while it is copied and swapped.
  const auto lock = LockSessionLog(fs, dir, true, error);
  // The order matters: recovery runs under the lock and before the session log is copied, and a
  // leftover temporary file must go because EventAppender adds to what is there. ImportOldLog has
  // already finished any journalled swap, so that leftover is not needed.
  if (!lock || !RecoverInterruptedImport(fs, system) || !IsGone(fs.Remove(temp))) {
    ShowError(boxes, kOtherError);
    return;
  }
  if (!ConvertOldLog(fs, JoinPath(dir, kOldLogName), temp, Tr("OldLog", "Reading old log.."),
                     Tr("OldLog", "Analyzing and writing imported log.."), status)) {
    ShowError(boxes, kReadError);
    status.SetText("");
    return;
  }
  // Without a session log, the converted events alone become the new one.
  if (fs.Exists(session)) {
    status.SetText(Tr("OldLog", "Appending imported log to existing new log.."));
    if (!AppendEventFile(fs, temp, session)) {
      ShowError(boxes, kAppendError);
      return;
    }
  }
  // Replace the session log and retire the old one as one journalled step. The
  // journal says TempLog.log is complete, so the file's name must be on disk before
  // the journal's, or a power cut could leave the journal alone and the next start
  // would retire Tallex.log without its events.
  const std::string journal = JoinPath(dir, kOldLogJournalName);
  // If this fails after the journal was written, the journal stays and the next ImportOldLog call
  // completes the swap without asking again.
  if (fs.SyncDirectory(dir) != FileError::None ||
      fs.WriteFileAtomically(journal, "DIALTALLY-OLDLOG 1\n") != FileError::None ||
      !FinishInterruptedOldLogImport(fs, dir)) {
    ShowError(boxes, kOtherError);
    status.SetText("");
    return;
  }
  status.SetText(Tr("OldLog", "Log imported successfully.."));
  boxes.Show(Tr("OldLog", "Old log imported successfully\r\n"), MessageIcon::Information, MessageButtons::Ok,
             MessageAnswer::Ok);
  status.SetText("");
}

}  // namespace

void ImportOldLog(FileSystem& fs, SystemInfo& system, MessageBoxes& boxes, Progress& status) {
  const std::string dir = system.ProgramDirectory();
  if (!FinishInterruptedOldLogImport(fs, dir)) {
    ShowError(boxes, kOtherError);
    return;
  }
  for (;;) {
    if (!fs.Exists(JoinPath(dir, kOldLogName))) return;
    const MessageAnswer answer =
        boxes.Show(Tr("OldLog", kQuestion), MessageIcon::Question, MessageButtons::YesNoCancel, MessageAnswer::Yes);
    if (answer == MessageAnswer::Yes) {
      Convert(fs, system, boxes, status);
      return;
    }
    // Cancel leaves the old log in place, so the question returns at the next call.
    if (answer != MessageAnswer::No) break;
    if (boxes.Show(Tr("OldLog", kRemoveQuestion), MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Ok) ==
        MessageAnswer::Ok) {
      if (!RetireOldLog(fs, dir)) ShowError(boxes, kOtherError);
      break;
    }
    // Cancel: the first question comes back.
  }
  status.SetText("");
}
