#pragma once
// One line of a syslog-format text file, in the formats system loggers write:
//   classic       "Nov 10 17:02:09 host pppd[485]: Connect: ppp0 <--> /dev/ttyUSB3"
//   ISO 8601      "2024-11-10T17:02:09.123456+01:00 host pppd[485]: ..."
//   RFC 5424      "<30>1 2024-11-10T17:02:09.123Z host pppd 485 - - ..."
//   OpenWrt       "Sun Nov 10 17:02:09 2024 daemon.notice pppd[485]: ..."
//   BusyBox       "Feb 22 23:20:11 host daemon.info pppd[18196]: ..."
//   short-iso     "2024-11-10T17:02:09+0100 host pppd[485]: ..." (journalctl)
// The time is the wall-clock time as written; a classic line has no year (0). A
// stamp with a zone ("Z", "+0100", "-05:00") says so, to be made local time.
#include <cstdint>
#include <optional>
#include <string_view>

struct SyslogStamp {
  int year = 0;  // 0 when the line does not say
  int month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool zoned = false;     // the stamp gives its offset from UTC
  int offsetMinutes = 0;  // east of UTC, when zoned
  friend bool operator==(const SyslogStamp&, const SyslogStamp&) = default;
};

struct SyslogLine {
  SyslogStamp stamp;
  std::string_view program;  // "pppd"
  std::int64_t pid = 0;      // 0 when the line gives none
  std::string_view message;
};

// Nothing when the line is in none of the formats (a line cut off, binary junk).
std::optional<SyslogLine> ParseSyslogLine(std::string_view line);
