#include "ingest/pppd/PppdLogImport.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "ingest/SourceCursors.h"
#include "ingest/pppd/PppdConnections.h"
#include "ingest/pppd/SyslogCursor.h"
#include "ingest/pppd/SyslogScanner.h"
#include "platform/Translation.h"

namespace {

struct OpenLog {
  std::string path;
  std::unique_ptr<SystemLogFile> file;
  bool gzip = false;
  DateTime modified{};
  DateTime firstTime{};  // of its first line, by which the copies are put in order
};

// Reads up to size bytes, fewer only at the end.
std::size_t ReadFully(LogBytes& bytes, char* out, std::size_t size) {
  std::size_t have = 0;
  while (have < size) {
    FileError error = FileError::None;
    const std::size_t n = bytes.Read(out + have, size - have, error);
    if (n == 0) break;
    have += n;
  }
  return have;
}

// True when the file holds the bytes the cursor saw before its offset.
bool HoldsPlace(OpenLog& log, const SyslogCursor& cursor) {
  if (!log.gzip && log.file->Size() < cursor.offset) return false;
  const auto bytes = OpenLogBytes(*log.file, log.gzip, cursor.offset - cursor.windowLength);
  std::string window(cursor.windowLength, '\0');
  return ReadFully(*bytes, window.data(), window.size()) == window.size() && Checksum(window) == cursor.checksum;
}

// The year of a line without one: the latest that does not put it after the
// file's last change.
int YearBefore(int month, int day, DateTime modified) {
  const CivilTime m = ToCivil(modified);
  return m.year - (month > m.month || (month == m.month && day > m.day) ? 1 : 0);
}

// The year of the lines of a scan that carry none: counted on from the cursor's, or
// back from the file's modification time for a file read from its start.
struct YearRule {
  int startYear = 0;  // known at the scan's start; 0 when counted back
  int endYear = 0;
  std::int64_t yearEnds = 0;

  int Of(const SyslogStamp& stamp, std::int64_t yearEndsBefore) const {
    if (stamp.year) return stamp.year;
    return startYear ? startYear + static_cast<int>(yearEndsBefore)
                     : endYear - static_cast<int>(yearEnds - yearEndsBefore);
  }
};

YearRule YearsOf(const SyslogScan& scan, int knownYear, DateTime modified) {
  YearRule rule;
  rule.yearEnds = scan.yearEnds;
  // A last line later in the year than the file's last change was written the year before.
  const int latest = scan.lastMonth ? YearBefore(scan.lastMonth, scan.lastDay, modified) : 0;
  // Counted on from the cursor unless that puts the lines after the file's last change.
  if (knownYear && (!latest || knownYear + scan.yearEnds <= latest)) {
    rule.startYear = knownYear;
    rule.endYear = knownYear + static_cast<int>(scan.yearEnds);
    return rule;
  }
  rule.endYear = latest ? latest : ToCivil(modified).year;
  return rule;
}

// The local time of a line: its own wall-clock time, or one with a zone made local.
std::optional<DateTime> LineTime(SystemLogFiles& logs, const SyslogStamp& stamp, int year) {
  const auto time = MakeDateTime(year, stamp.month, stamp.day, stamp.hour, stamp.minute, std::min(stamp.second, 59));
  if (!time || !stamp.zoned) return time;
  return logs.LocalTime(DateTime{time->seconds - std::int64_t{stamp.offsetMinutes} * 60});
}

// The time of the file's first line of any program; its modification time when it
// has none (an empty log just rotated).
DateTime FirstLineTime(SystemLogFiles& logs, OpenLog& log) {
  constexpr std::size_t kLook = 64 * 1024;
  const auto bytes = OpenLogBytes(*log.file, log.gzip, 0);
  std::string head(kLook, '\0');
  head.resize(ReadFully(*bytes, head.data(), head.size()));
  for (std::size_t pos = 0; pos < head.size();) {
    const auto nl = head.find('\n', pos);
    if (nl == std::string::npos) break;
    if (const auto line = ParseSyslogLine(std::string_view(head).substr(pos, nl - pos))) {
      const SyslogStamp& t = line->stamp;
      const int year = t.year ? t.year : YearBefore(t.month, t.day, log.modified);
      if (const auto time = LineTime(logs, t, year)) return *time;
    }
    pos = nl + 1;
  }
  return log.modified;
}

// A part of the log that could not be read, as the user is told of it: "path: reason".
std::string UnreadablePart(const std::string& path, FileError error) {
  switch (error) {
    case FileError::NotFound: return Fill(Tr("Sources", "%1: not found"), {path});
    case FileError::AccessDenied: return Fill(Tr("Sources", "%1: permission denied"), {path});
    default: return Fill(Tr("Sources", "%1: cannot be read"), {path});
  }
}

}  // namespace

std::vector<std::string> RotatedLogFiles(FileSystem& fs, SystemLogFiles& logs, const std::string& path) {
  std::vector<std::string> files;
  // logrotate's dateext copies: "syslog-20241110", "syslog-2024111012", "syslog-20241110-1731254400.gz";
  // their names sort about as their dates (the reader orders by content).
  const std::string folder = ParentFolder(path);
  const std::string prefix = path.substr(path.find_last_of('/') + 1) + "-";
  std::vector<std::string> dated;
  for (const std::string& name : logs.NamesIn(folder)) {
    if (!name.starts_with(prefix)) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.ends_with(".gz")) rest.remove_suffix(3);
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    const bool suffixOk = std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(digits), rest.end(),
                                      [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    if (digits >= 8 && suffixOk) dated.push_back(JoinPath(folder, name));
  }
  std::sort(dated.begin(), dated.end());
  if (fs.Exists(path)) files.push_back(path);
  // BusyBox's syslogd counts from ".0", logrotate from ".1".
  for (int n = 0; n < 1000; ++n) {
    const std::string plain = path + "." + std::to_string(n);
    if (fs.Exists(plain)) files.push_back(plain);
    else if (fs.Exists(plain + ".gz")) files.push_back(plain + ".gz");
    else if (n > 0) break;
  }
  files.insert(files.end(), dated.rbegin(), dated.rend());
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
    if (!file) {
      if (firstError == FileError::None) firstError = error;
      result.unreadableParts.push_back(UnreadablePart(path, error));
      continue;
    }
    OpenLog log{path, std::move(file), IsGzipName(path)};
    log.modified = log.file->ModificationTime();
    log.firstTime = FirstLineTime(logs, log);
    open.push_back(std::move(log));
  }
  if (open.empty()) {
    result.sourceError = firstError == FileError::None ? FileError::NotFound : firstError;
    return result;
  }
  // Oldest first by what they hold, whatever their names say or the order they were given in.
  std::stable_sort(open.begin(), open.end(),
                   [](const OpenLog& a, const OpenLog& b) { return a.firstTime < b.firstTime; });

  const auto old = SyslogCursor::Parse(cursorText);
  PppdConnections connections;
  if (old) connections = PppdConnections::Load(old->connections).value_or(PppdConnections{});
  // Where to begin: a file and an offset in it.
  std::size_t first = 0;
  std::uint64_t offset = 0;
  bool placed = !old;
  // Lines up to this time were read before; of its own second, skipSame lines.
  std::optional<DateTime> notAfter;
  std::int64_t skipSame = 0;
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
      // Truncated, replaced or rotated away: every copy is read again, passing over what was read.
      notAfter = old->lastTime;
      skipSame =
          old->lastCount == SyslogCursor::kWholeSecond ? std::numeric_limits<std::int64_t>::max() : old->lastCount;
    }
  }

  SyslogCursor next = old.value_or(SyslogCursor{});
  bool continuing = placed && old;
  bool sawPppd = false;
  bool cursorSet = old.has_value();
  for (std::size_t i = first; i < open.size(); ++i) {
    OpenLog& log = open[i];
    const std::uint64_t start = i == first ? offset : 0;
    std::string tail;
    if (continuing && start > 0 && old) {
      // The bytes before the place, so the next cursor's window can reach back into them.
      const auto bytes = OpenLogBytes(*log.file, log.gzip, start - old->windowLength);
      tail.resize(old->windowLength);
      tail.resize(ReadFully(*bytes, tail.data(), tail.size()));
    }
    const int knownMonth = continuing ? next.month : 0;
    const auto bytes = OpenLogBytes(*log.file, log.gzip, start);
    const SyslogScan scan = ScanSyslog(*bytes, start, knownMonth, tail);
    if (scan.error != FileError::None)
      result.unreadableParts.push_back(log.gzip ? Fill(Tr("Sources", "%1: damaged or cut short"), {log.path})
                                                : UnreadablePart(log.path, scan.error));
    const YearRule years = YearsOf(scan, continuing && next.year ? next.year : 0, log.modified);
    std::size_t nextBoot = 0;
    // The boots written before the line (all of them after the last one).
    const auto bootsBefore = [&](std::size_t lineIndex) {
      for (; nextBoot < scan.boots.size() && scan.boots[nextBoot].pppdLinesBefore <= lineIndex; ++nextBoot) {
        const ScannedBoot& boot = scan.boots[nextBoot];
        const auto time = LineTime(logs, boot.stamp, years.Of(boot.stamp, boot.yearEndsBefore));
        if (time && (!notAfter || *time > *notAfter)) connections.MachineStarted(*time);
      }
    };
    sawPppd = sawPppd || !scan.lines.empty();
    for (std::size_t i = 0; i < scan.lines.size(); ++i) {
      bootsBefore(i);
      const ScannedPppdLine& line = scan.lines[i];
      const auto time = LineTime(logs, line.stamp, years.Of(line.stamp, line.yearEndsBefore));
      if (!time) continue;
      if (notAfter && *time < *notAfter) continue;
      if (notAfter && *time == *notAfter && skipSame > 0) {
        --skipSame;
        continue;
      }
      connections.Add(PppdLine{*time, line.pid, line.message});
      if (!next.lastTime || *next.lastTime < *time) {
        next.lastTime = time;
        next.lastCount = 1;
      } else if (*next.lastTime == *time && next.lastCount != SyslogCursor::kWholeSecond) {
        ++next.lastCount;
      }
    }
    bootsBefore(scan.lines.size());
    // The cursor stays in a file as long as the newer ones are empty: a log renamed by
    // logrotate is still written until the syslog daemon opens the new one.
    if (scan.end > 0 || !cursorSet) {
      cursorSet = true;
      next.identity = log.file->Identity();
      next.offset = scan.end;
      next.windowLength = scan.tail.size();
      next.checksum = Checksum(scan.tail);
    }
    if (scan.lastMonth != 0) {
      next.year = years.endYear;
      next.month = scan.lastMonth;
    }
    // The next file goes on from this one's year.
    continuing = true;
  }
  result.noPppdLines = !sawPppd && !next.lastTime;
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
