#include "ingest/StoredConnections.h"

#include <algorithm>
#include <map>

#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"
#include "types/EventCodes.h"

namespace {

// A stretch of the batch: one connection from its start on, or the lead before the
// first start, which belongs to the source's last connection.
struct Part {
  std::size_t begin = 0, end = 0;  // the events [begin, end)
  std::optional<DateTime> start;   // none for the lead
  std::optional<DateTime> finish;  // its end, when the batch has it
  std::int64_t transmitted = 0, received = 0;
};

std::vector<Part> Split(const std::vector<LogEvent>& events) {
  std::vector<Part> parts;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const LogEvent& e = events[i];
    // As the rebuild reads it: a start while a connection is open begins nothing.
    if (e.code == EV_IPCP_UP && (parts.empty() || !parts.back().start || parts.back().finish))
      parts.push_back({i, i, e.time, std::nullopt});
    else if (parts.empty()) parts.push_back({i, i, std::nullopt, std::nullopt});
    Part& p = parts.back();
    p.end = i + 1;
    if (e.code == EV_IPCP_DOWN && !p.finish) p.finish = e.time;
  }
  // Its counts as the rebuild reads them, high parts and all.
  for (Part& p : parts) {
    SessionTable table;
    BuildSessionTable(
        {events.begin() + static_cast<std::ptrdiff_t>(p.begin), events.begin() + static_cast<std::ptrdiff_t>(p.end)},
        table);
    p.transmitted = table.back().transmitted;
    p.received = table.back().received;
  }
  return parts;
}

bool Near(DateTime a, DateTime b) {
  return a.seconds - b.seconds <= kSameConnectionSeconds && b.seconds - a.seconds <= kSameConnectionSeconds;
}

// A finished connection, found by its start.
struct Span {
  std::int64_t end = 0;
  std::int64_t transmitted = 0, received = 0;
};
using Spans = std::multimap<std::int64_t, Span>;

// Two links of one multilink bundle go up and down together, but each pppd counts
// its own bytes; a connection without counts (a source that missed its block) is
// the same one whatever the other's.
bool SameCounts(const Span& a, const Part& b) {
  const bool aCounted = a.transmitted != 0 || a.received != 0;
  const bool bCounted = b.transmitted != 0 || b.received != 0;
  return !aCounted || !bCounted || (a.transmitted == b.transmitted && a.received == b.received);
}

// A stored connection that starts near start; with a part, one that also ends near
// its end with the same counts.
bool HasStartNear(const Spans& spans, DateTime start, const Part* same = nullptr) {
  for (auto it = spans.lower_bound(start.seconds - kSameConnectionSeconds);
       it != spans.end() && it->first <= start.seconds + kSameConnectionSeconds; ++it)
    if (!same || (Near(DateTime{it->second.end}, *same->finish) && SameCounts(it->second, *same))) return true;
  return false;
}

struct LastRow {
  std::optional<DateTime> start;  // none: the log is empty
  std::optional<DateTime> end;    // none: shown open
};

// The log's finished connections that start within [from, to], and its last one,
// in one streamed pass that never holds the whole table.
bool ReadStored(FileSystem& fs, const std::string& path, std::optional<std::pair<DateTime, DateTime>> window,
                Spans& spans, LastRow& last) {
  // Records are handed to the builder a few thousand at a time, and the rows they
  // make are let go at once, so that the table stays small enough for the cache.
  constexpr std::size_t kStep = 4096;
  SessionTable table;
  SessionTableBuilder builder(table, 2 * kStep);
  const auto note = [&](const SessionRecord& r) {
    if (window && r.startTime && r.endTime && *r.startTime >= window->first && *r.startTime <= window->second)
      spans.emplace(r.startTime->seconds, Span{r.endTime->seconds, r.transmitted, r.received});
  };
  const bool read = ForEachRecordBlock(fs, path, [&](const unsigned char* records, std::size_t count) {
    for (std::size_t from = 0; from < count; from += kStep) {
      builder.AddRecords(records + from * kLogEventSize, std::min(kStep, count - from));
      // Later records change only the last row; the rest are looked at once and let go.
      std::for_each(table.begin(), table.end() - 1, note);
      table.erase(table.begin(), table.end() - 1);
    }
  });
  if (!read) return false;
  note(table.back());
  last = {table.back().startTime, table.back().endTime};
  return true;
}

}  // namespace

bool DropStoredConnections(FileSystem& fs, const std::string& sessionLog, std::vector<LogEvent>& events,
                           std::optional<DateTime>& lastStart) {
  if (events.empty()) return true;
  const std::vector<Part> parts = Split(events);
  std::optional<std::pair<DateTime, DateTime>> window;
  for (const Part& p : parts)
    if (p.start) {
      const DateTime from{p.start->seconds - kSameConnectionSeconds}, to{p.start->seconds + kSameConnectionSeconds};
      window = window ? std::pair(std::min(window->first, from), std::max(window->second, to)) : std::pair(from, to);
    }
  Spans spans;
  LastRow last;
  if (!ReadStored(fs, sessionLog, window, spans, last)) return false;

  std::vector<LogEvent> kept;
  const auto keep = [&](std::size_t from, std::size_t to) {
    kept.insert(kept.end(), events.begin() + static_cast<std::ptrdiff_t>(from),
                events.begin() + static_cast<std::ptrdiff_t>(to));
  };
  const std::optional<DateTime> givenBefore = lastStart;
  for (const Part& p : parts) {
    const bool lastOpen = last.start && !last.end;
    if (!p.start) {
      // Only onto the source's own connection, and an end only while it is open.
      if (!last.start || (givenBefore && !Near(*last.start, *givenBefore)) || (p.finish && !lastOpen)) continue;
      keep(p.begin, p.end);
      if (p.finish) {
        last.end = p.finish;
        spans.emplace(last.start->seconds, Span{p.finish->seconds, p.transmitted, p.received});
      }
      continue;
    }
    lastStart = p.start;
    const bool shownOpen = lastOpen && Near(*last.start, *p.start);
    if (!p.finish) {
      if (shownOpen || HasStartNear(spans, *p.start)) continue;
      keep(p.begin, p.end);
      last = {p.start, std::nullopt};
      continue;
    }
    if (HasStartNear(spans, *p.start, &p)) continue;
    // A connection shown open (by any source) is ended, not started again.
    keep(shownOpen ? p.begin + 1 : p.begin, p.end);
    spans.emplace(shownOpen ? last.start->seconds : p.start->seconds,
                  Span{p.finish->seconds, p.transmitted, p.received});
    last = {shownOpen ? last.start : p.start, p.finish};
  }
  events = std::move(kept);
  return true;
}
