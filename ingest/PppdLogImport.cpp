#include "ingest/PppdLogImport.h"

#include <algorithm>
#include <memory>

#include "ingest/PppdConnections.h"
#include "ingest/SourceCursors.h"
#include "ingest/SyslogCursor.h"
#include "ingest/SyslogScanner.h"

namespace {

struct OpenLog {
  std::string path;
  std::unique_ptr<SystemLogFile> file;
  bool gzip = false;
};

// True when the file holds the bytes the cursor saw before its offset.
bool HoldsPlace(OpenLog& log, const SyslogCursor& cursor) {
  if (!log.gzip && log.file->Size() < cursor.offset) return false;
  const auto bytes = OpenLogBytes(*log.file, log.gzip, cursor.offset - cursor.windowLength);
  std::string window(cursor.windowLength, '\0');
  std::size_t have = 0;
  while (have < window.size()) {
    FileError error = FileError::None;
    const std::size_t n = bytes->Read(window.data() + have, window.size() - have, error);
    if (n == 0) return false;
    have += n;
  }
  return Checksum(window) == cursor.checksum;
}

// The year of the lines of a scan that carry none: counted on from the cursor's, or
// back from the file's modification time for a file read from its start.
struct YearRule {
  int startYear = 0;  // known at the scan's start; 0 when counted back
  int endYear = 0;
  std::int64_t yearEnds = 0;

  int Of(const ScannedPppdLine& line) const {
    return startYear ? startYear + static_cast<int>(line.yearEndsBefore)
                     : endYear - static_cast<int>(yearEnds - line.yearEndsBefore);
  }
};

YearRule YearsOf(const SyslogScan& scan, int knownYear, DateTime modified) {
  YearRule rule;
  rule.yearEnds = scan.yearEnds;
  if (knownYear) {
    rule.startYear = knownYear;
    rule.endYear = knownYear + static_cast<int>(scan.yearEnds);
    return rule;
  }
  const CivilTime m = ToCivil(modified);
  // A last line later in the year than the file's last change was written the year before.
  rule.endYear = m.year - (scan.lastMonth > m.month || (scan.lastMonth == m.month && scan.lastDay > m.day) ? 1 : 0);
  return rule;
}

}  // namespace

std::vector<std::string> RotatedLogFiles(FileSystem& fs, const std::string& path) {
  std::vector<std::string> files;
  if (fs.Exists(path)) files.push_back(path);
  for (int n = 1; n < 1000; ++n) {
    const std::string plain = path + "." + std::to_string(n);
    if (fs.Exists(plain)) files.push_back(plain);
    else if (fs.Exists(plain + ".gz")) files.push_back(plain + ".gz");
    else break;
  }
  std::reverse(files.begin(), files.end());
  return files;
}

CursorRead ReadPppdLogFiles(SystemLogFiles& logs, const std::vector<std::string>& files,
                            const std::string& cursorText) {
  CursorRead result;
  std::vector<OpenLog> open;
  FileError firstError = FileError::None;
  for (const std::string& path : files) {
    FileError error = FileError::None;
    auto file = logs.Open(path, error);
    if (file) open.push_back({path, std::move(file), IsGzipName(path)});
    else if (firstError == FileError::None) firstError = error;
  }
  if (open.empty()) {
    result.sourceError = firstError == FileError::None ? FileError::NotFound : firstError;
    return result;
  }

  const auto old = SyslogCursor::Parse(cursorText);
  PppdConnections connections;
  if (old) connections = PppdConnections::Load(old->connections).value_or(PppdConnections{});
  // Where to begin: a file and an offset in it.
  std::size_t first = 0;
  std::uint64_t offset = 0;
  bool placed = !old;
  std::optional<DateTime> notAfter;  // lines up to this time were read before
  if (old) {
    for (int pass = 0; pass < 2 && !placed; ++pass)
      for (std::size_t i = open.size(); i-- > 0 && !placed;) {
        // Its own file first; then any copy of its bytes.
        if ((pass == 0) != (open[i].file->Identity() == old->identity)) continue;
        if (HoldsPlace(open[i], *old)) {
          first = i;
          offset = old->offset;
          placed = true;
        }
      }
    if (!placed) {
      first = open.size() - 1;
      notAfter = old->lastTime;
    }
  }

  SyslogCursor next = old.value_or(SyslogCursor{});
  bool continuing = placed && old;
  for (std::size_t i = first; i < open.size(); ++i) {
    OpenLog& log = open[i];
    const std::uint64_t start = i == first ? offset : 0;
    std::string tail;
    if (continuing && start > 0 && old) {
      // The bytes before the place, so the next cursor's window can reach back into them.
      const auto bytes = OpenLogBytes(*log.file, log.gzip, start - old->windowLength);
      tail.resize(old->windowLength);
      FileError error = FileError::None;
      std::size_t have = 0;
      while (have < tail.size()) {
        const std::size_t n = bytes->Read(tail.data() + have, tail.size() - have, error);
        if (n == 0) break;
        have += n;
      }
      tail.resize(have);
    }
    const int knownMonth = continuing ? next.month : 0;
    const auto bytes = OpenLogBytes(*log.file, log.gzip, start);
    const SyslogScan scan = ScanSyslog(*bytes, start, knownMonth, tail);
    const YearRule years = YearsOf(scan, continuing && next.year ? next.year : 0, log.file->ModificationTime());
    for (const ScannedPppdLine& line : scan.lines) {
      const int year = line.stamp.year ? line.stamp.year : years.Of(line);
      const auto time = MakeDateTime(year, line.stamp.month, line.stamp.day, line.stamp.hour, line.stamp.minute,
                                     std::min(line.stamp.second, 59));
      if (!time) continue;
      if (notAfter && *time <= *notAfter) continue;
      connections.Add(PppdLine{*time, line.pid, line.message});
      if (!next.lastTime || *next.lastTime < *time) next.lastTime = time;
    }
    next.identity = log.file->Identity();
    next.offset = scan.end;
    next.windowLength = scan.tail.size();
    next.checksum = Checksum(scan.tail);
    if (scan.lastMonth != 0) {
      next.year = years.endYear;
      next.month = scan.lastMonth;
    }
    // The next file goes on from this one's year.
    continuing = true;
  }
  connections.TakeEvents(result.events);
  next.connections = connections.Save();
  result.cursor = SyslogCursor::Serialize(next);
  return result;
}

ImportResult ImportPppdLogFiles(FileSystem& fs, SystemInfo& system, SystemLogFiles& logs,
                                const std::vector<std::string>& files) {
  return ImportWithCursor(fs, system, kLogFilesSource,
                          [&](const std::string& cursor) { return ReadPppdLogFiles(logs, files, cursor); });
}
