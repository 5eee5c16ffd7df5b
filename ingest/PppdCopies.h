#pragma once
// Connections another source stored that pppd's log holds as well: a PPP link that
// NetworkManager runs, which the recorder stores while pppd's log is not the chosen
// source. They are kept among the sources' cursors, so that an import of pppd's log
// later (after a switch of source) takes pppd's record of such a connection for the
// one already stored and does not store it again, although pppd's times (from
// "Connect:" to "Connection terminated.") and its counts differ from the recorder's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types/DateTime.h"
#include "types/LogEvent.h"

// Their entry among the sources' cursors (not a source).
inline constexpr const char* kPppdCopies = "pppd-copies";
// The newest this many are kept: years of a dial-up user's connections.
inline constexpr std::size_t kMaxPppdCopies = 5000;
// pppd's start and end and the recorder's differ by the authentication and the
// negotiation before the link is up, and the moment each notices its end.
inline constexpr std::int64_t kPppdCopySeconds = 120;

struct ConnectionSpan {
  DateTime start;
  DateTime end;
  friend bool operator==(const ConnectionSpan&, const ConnectionSpan&) = default;
};

// A line "start end" each, in seconds; a damaged line is passed over (it guards nothing).
std::vector<ConnectionSpan> ParsePppdCopies(std::string_view text);
// The newest kMaxPppdCopies by start; empty for none.
std::string SerializePppdCopies(std::vector<ConnectionSpan> spans);

// Takes out of events, a batch of pppd's log, each whole connection that one of spans
// stands for, and that span with it: the connection overlaps the span, and starts and
// ends within kPppdCopySeconds of it. A span stands for one connection at most, the
// nearest; an open connection (no end yet) is never taken.
void DropPppdCopies(std::vector<LogEvent>& events, std::vector<ConnectionSpan>& spans);
