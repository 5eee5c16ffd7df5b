/*
 * Tells the log formats apart by how a line begins: '<' leads to RFC 5424, a digit to an ISO
 * stamp, a month name to the classic form, and anything else must start with a weekday. The Take
 * functions cut what they matched off the front of a view and leave the rest for the next one. One
 * that fails may already have cut or stored a part, so where a second reading can follow, the
 * first works on a copy. Program and message are views into the given line and must not outlive
 * its text.
 */
#include "ingest/pppd/SyslogLine.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly n digits at the front.
bool TakeDigits(std::string_view& s, std::size_t n, int& value) {
  if (s.size() < n) return false;
  value = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!IsDigit(s[i])) return false;
    value = value * 10 + (s[i] - '0');
  }
  s.remove_prefix(n);
  return true;
}

bool Take(std::string_view& s, char c) {
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

// The word up to the next space, and the space.
bool TakeWord(std::string_view& s, std::string_view& word) {
  // A space at the front means an empty word and fails; so does a last word with no space after
  // it, since more has to follow.
  const auto space = s.find(' ');
  if (space == 0 || space == std::string_view::npos) return false;
  word = s.substr(0, space);
  s.remove_prefix(space + 1);
  return true;
}

bool TakeMonth(std::string_view& s, int& month) {
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (s.starts_with(kMonths[i])) {
      month = static_cast<int>(i) + 1;
      s.remove_prefix(3);
      return true;
    }
  return false;
}

// "hh:mm:ss"
bool TakeClock(std::string_view& s, SyslogStamp& t) {
  // A second of 60 passes, as in the leap second 23:59:60.
  return TakeDigits(s, 2, t.hour) && Take(s, ':') && TakeDigits(s, 2, t.minute) && Take(s, ':') &&
         TakeDigits(s, 2, t.second) && t.hour < 24 && t.minute < 60 && t.second < 61;
}

// "Nov 10 17:02:09" or "Nov  1 17:02:09"
bool TakeClassicStamp(std::string_view& s, SyslogStamp& t) {
  if (!TakeMonth(s, t.month) || !Take(s, ' ')) return false;
  // A second space announces a one-digit day. With a single space two digits are required, so "Nov
  // 1 17:02:09" is refused.
  if (Take(s, ' ')) {
    if (!TakeDigits(s, 1, t.day)) return false;
  } else if (!TakeDigits(s, 2, t.day)) {
    return false;
  }
  return Take(s, ' ') && TakeClock(s, t);
}

// "2024-11-10T17:02:09" with an optional fraction and a zone ("Z", "+01:00", "+0100").
bool TakeIsoStamp(std::string_view& s, SyslogStamp& t) {
  if (!TakeDigits(s, 4, t.year) || !Take(s, '-') || !TakeDigits(s, 2, t.month) || !Take(s, '-') ||
      !TakeDigits(s, 2, t.day) || !Take(s, 'T') || !TakeClock(s, t))
    return false;
  if (Take(s, '.')) {
    std::size_t n = 0;
    while (n < s.size() && IsDigit(s[n])) ++n;
    // A point needs at least one digit after it. The fraction is dropped, not rounded: 09.9 stays
    // second 9.
    if (n == 0) return false;
    s.remove_prefix(n);
  }
  t.zoned = true;
  if (Take(s, 'Z')) return true;
  int sign = 1;
  if (Take(s, '-')) sign = -1;
  else if (!Take(s, '+')) return false;
  int h = 0, m = 0;
  if (!TakeDigits(s, 2, h)) return false;
  // The colon is optional, so the result does not matter: "+01:00" and "+0100" read alike.
  Take(s, ':');
  if (!TakeDigits(s, 2, m) || h > 23 || m > 59) return false;
  // The sign applies to hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
  t.offsetMinutes = sign * (h * 60 + m);
  return true;
}

// "pppd[485]: " or "pppd: "
bool TakeTag(std::string_view& s, SyslogLine& line) {
  // The name ends at the first bracket, colon or space. A space is a stop only so that a plain
  // word fails at the colon test below instead of running on into the message.
  const auto end = s.find_first_of("[: ");
  if (end == 0 || end == std::string_view::npos) return false;
  line.program = s.substr(0, end);
  s.remove_prefix(end);
  if (Take(s, '[')) {
    line.pid = 0;
    int digits = 0;
    // Eighteen digits fit in 64 signed bits. With a longer number the loop stops early and the
    // test for the closing bracket fails.
    while (!s.empty() && IsDigit(s.front()) && digits < 18) {
      line.pid = line.pid * 10 + (s.front() - '0');
      s.remove_prefix(1);
      ++digits;
    }
    if (digits == 0 || !Take(s, ']')) return false;
  }
  if (!Take(s, ':')) return false;
  Take(s, ' ');
  line.message = s;
  return true;
}

// The tag after the host, past a "facility.level" word as BusyBox and OpenWrt write.
bool TakeTagAfterHost(std::string_view& s, SyslogLine& line) {
  // For "daemon.info pppd[18196]: " the first try takes "daemon.info" as the name and fails at the
  // space. The copy keeps s in front of that word, so it can be taken as the facility, and the
  // second try overwrites the program.
  std::string_view probe = s;
  if (TakeTag(probe, line)) return true;
  std::string_view facility;
  return TakeWord(s, facility) && facility.find('.') != std::string_view::npos && TakeTag(s, line);
}

bool ParseRfc5424(std::string_view s, SyslogLine& line) {
  // "<pri>1 stamp host app procid msgid structured-data message"
  const auto close = s.find('>');
  // The bracket may stand at index 4 at the latest, which leaves room for three characters, as in
  // "<191>".
  if (close == std::string_view::npos || close > 4) return false;
  s.remove_prefix(close + 1);
  std::string_view host, procid, msgid;
  if (!Take(s, '1') || !Take(s, ' ') || !TakeIsoStamp(s, line.stamp) || !Take(s, ' ') || !TakeWord(s, host) ||
      !TakeWord(s, line.program) || !TakeWord(s, procid) || !TakeWord(s, msgid))
    return false;
  line.pid = 0;
  for (const char c : procid) {
    // A procid that is not all digits, such as "-", counts as none. The limit is tested before the
    // next digit is added, so the value stays far from overflowing.
    if (!IsDigit(c) || line.pid > 999999999999) {
      line.pid = 0;
      break;
    }
    line.pid = line.pid * 10 + (c - '0');
  }
  if (!Take(s, '-')) {
    // Structured data: one or more "[...]" elements.
    while (Take(s, '[')) {
      const auto end = s.find(']');
      if (end == std::string_view::npos) return false;
      s.remove_prefix(end + 1);
    }
  }
  Take(s, ' ');
  line.message = s;
  return true;
}

}  // namespace

std::optional<SyslogLine> ParseSyslogLine(std::string_view s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  SyslogLine line;
  std::string_view host;
  if (!s.empty() && s.front() == '<') {
    if (!ParseRfc5424(s, line)) return std::nullopt;
    return line;
  }
  if (!s.empty() && IsDigit(s.front())) {
    if (!TakeIsoStamp(s, line.stamp) || !Take(s, ' ') || !TakeWord(s, host) || !TakeTagAfterHost(s, line))
      return std::nullopt;
    return line;
  }
  std::string_view probe = s;
  // Once the classic stamp has matched, a failure further on is final; the weekday form is tried
  // only when the stamp itself did not match.
  if (TakeClassicStamp(probe, line.stamp)) {
    if (!Take(probe, ' ') || !TakeWord(probe, host) || !TakeTagAfterHost(probe, line)) return std::nullopt;
    return line;
  }
  // OpenWrt: "Sun Nov 10 17:02:09 2024 daemon.notice pppd[485]: "
  std::string_view weekday, facility;
  // The weekday is judged by its length alone. The classic stamp leaves the year at 0, and the
  // four digits after the clock then fill it in.
  if (!TakeWord(s, weekday) || weekday.size() != 3 || !TakeClassicStamp(s, line.stamp) || !Take(s, ' ') ||
      !TakeDigits(s, 4, line.stamp.year) || !Take(s, ' ') || !TakeWord(s, facility) || !TakeTag(s, line))
    return std::nullopt;
  return line;
}
