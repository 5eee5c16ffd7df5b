/*
 * Recognises pppd's messages by matching fixed text from the front: Take and TakeCount cut what
 * they matched off a view, so the next test sees only the remainder. The kind is set only once the
 * whole shape has matched, so a message that breaks off midway comes back as Other. The link of a
 * Connect is a view into the caller's text and must not outlive it.
 */
#include "ingest/pppd/PppdMessage.h"

#include <charconv>
#include <limits>

namespace {

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

bool Take(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Digits only; what does not fit in 64 unsigned bits is no count.
bool TakeCount(std::string_view& s, std::int64_t& count) {
  std::uint64_t n = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  // The error test comes first: empty input fails there, so front() is never called on an empty
  // view. On failure s is left as it was.
  if (r.ec != std::errc{} || r.ptr == s.data() || s.front() == '-' || s.front() == '+') return false;
  s.remove_prefix(static_cast<std::size_t>(r.ptr - s.data()));
  constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // 9223372036854775808 still fits the unsigned type and becomes 9223372036854775807 here.
  count = static_cast<std::int64_t>(n > kLargest ? kLargest : n);
  return true;
}

}  // namespace

PppdMessage ParsePppdMessage(std::string_view text) {
  text = TrimEnd(text);
  PppdMessage m;
  std::string_view rest = text;
  if (Take(rest, "Connect: ")) {
    const auto space = rest.find(' ');
    // In "ppp0 <--> /dev/ttyUSB3" the space is at 4 and the arrow must start right there, which
    // makes the link "ppp0".
    if (space == 0 || space == std::string_view::npos || rest.substr(space).find(" <--> ") != 0) return m;
    m.kind = PppdMessage::Kind::Connect;
    m.link = rest.substr(0, space);
  } else if (text == "Connection terminated.") {
    m.kind = PppdMessage::Kind::Terminated;
  } else if (Take(rest, "Connect time ")) {
    // "%d.%d": whole minutes and one digit of tenths.
    std::int64_t whole = 0;
    // After "38." exactly "7 minutes." may remain, ten characters; the size test also guards
    // rest[0]. The result is 38 * 10 + 7 = 387, and the 32-bit limit on whole keeps that product
    // from overflowing.
    if (!TakeCount(rest, whole) || !Take(rest, ".") || rest.size() != 10 || rest[0] < '0' || rest[0] > '9' ||
        rest.substr(1) != " minutes." || whole > std::numeric_limits<std::int32_t>::max())
      return m;
    m.kind = PppdMessage::Kind::ConnectTime;
    m.tenthsMinute = whole * 10 + (rest[0] - '0');
  } else if (Take(rest, "Sent ")) {
    // Both counts are written as they are read, so a message that fails later can return Other
    // with sent already filled; look at kind first.
    if (!TakeCount(rest, m.sent) || !Take(rest, " bytes, received ") || !TakeCount(rest, m.received) ||
        rest != " bytes.")
      return m;
    m.kind = PppdMessage::Kind::Counts;
  } else if (text == "Exit.") {
    m.kind = PppdMessage::Kind::ProcessEnd;
  } else if (Take(rest, "pppd ") && rest.find(" started by ") != std::string_view::npos) {
    m.kind = PppdMessage::Kind::ProcessStart;
  }
  return m;
}
