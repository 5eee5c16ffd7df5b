#pragma once
// Goes through a syslog file's lines and keeps pppd's and the kernel's boot lines,
// fast enough for logs of gigabytes: lines of other programs are only looked at for
// their month, which tells where a year ends in a log whose lines carry no year.
#include <cstdint>
#include <string>
#include <vector>

#include "ingest/pppd/LogBytes.h"
#include "ingest/pppd/SyslogLine.h"

inline constexpr std::size_t kCursorWindow = 4096;

struct ScannedPppdLine {
  SyslogStamp stamp;
  std::int64_t pid = 0;
  std::string message;
  std::int64_t yearEndsBefore = 0;  // year ends between the scan's start and this line
};

// The kernel's first line: the machine started again.
struct ScannedBoot {
  SyslogStamp stamp;
  std::int64_t yearEndsBefore = 0;
  std::size_t pppdLinesBefore = 0;  // of the scan's lines, the ones written before it
};

struct SyslogScan {
  std::vector<ScannedPppdLine> lines;
  std::vector<ScannedBoot> boots;
  std::uint64_t end = 0;           // the offset after the last whole line; a line still being written stays unread
  std::string tail;                // the last bytes (at most kCursorWindow) before end
  int lastMonth = 0, lastDay = 0;  // of the last line without a year; 0 when none
  std::int64_t yearEnds = 0;       // in all
  FileError error = FileError::None;
};

// Reads from the source, which stands at offset `start`. month is that of the
// last line before it (0 when unknown) and tail the bytes before it. A line longer
// than maxLine is passed over whole.
SyslogScan ScanSyslog(LogBytes& bytes, std::uint64_t start, int month, std::string tail,
                      std::size_t maxLine = std::size_t{1} << 20);

// FNV-1a, for the cursor's check of the bytes before its offset.
std::uint64_t Checksum(std::string_view bytes);
