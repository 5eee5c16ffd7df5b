/*
 * Turns a cursor into text and back: a magic line, one line of values separated by spaces, then
 * the open connections as they are. Parse reads the values in the order Serialize writes them, so
 * the two must change together. The connections come last because they run to the end of the text
 * and may hold line breaks of their own.
 */
#include "ingest/pppd/SyslogCursor.h"

#include <sstream>

namespace {
constexpr std::string_view kMagic = "pppd-syslog 1";
}

std::string SyslogCursor::Serialize(const SyslogCursor& c) {
  std::ostringstream out;
  out << kMagic << '\n'
      << c.identity.first << ' ' << c.identity.second << ' ' << c.offset << ' ' << c.windowLength << ' ' << c.checksum
      << ' ' << (c.lastTime ? std::to_string(c.lastTime->seconds) : "-") << ' ' << c.year << ' ' << c.month << ' '
      << c.lastCount << '\n'
      << c.connections;
  return out.str();
}

std::optional<SyslogCursor> SyslogCursor::Parse(std::string_view text) {
  const auto first = text.find('\n');
  if (first == std::string_view::npos || text.substr(0, first) != kMagic) return std::nullopt;
  const auto second = text.find('\n', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  std::istringstream in{std::string(text.substr(first + 1, second - first - 1))};
  SyslogCursor c;
  std::string lastTime, rest;
  // The checksum's window lies before the offset, so it cannot be longer than the offset. Month 0
  // is accepted as unknown.
  if (!(in >> c.identity.first >> c.identity.second >> c.offset >> c.windowLength >> c.checksum >> lastTime >> c.year >>
        c.month) ||
      c.windowLength > c.offset || c.month < 0 || c.month > 12)
    return std::nullopt;
  // A cursor written before the count of the last second's lines was kept has none:
  // every line of that second was read.
  if (!(in >> c.lastCount)) {
    // An absent count fails at the end of the line; a failure with text still left is damage.
    if (!in.eof()) return std::nullopt;
    c.lastCount = SyslogCursor::kWholeSecond;
  } else if (c.lastCount < SyslogCursor::kWholeSecond || in >> rest) {
    return std::nullopt;
  }
  if (lastTime != "-") {
    std::int64_t seconds = 0;
    std::istringstream t(lastTime);
    // The number must use up the whole word: "12x" stops at the x, short of the end, and is
    // refused.
    if (!(t >> seconds) || !t.eof()) return std::nullopt;
    c.lastTime = DateTime{seconds};
  }
  c.connections = std::string(text.substr(second + 1));
  return c;
}
