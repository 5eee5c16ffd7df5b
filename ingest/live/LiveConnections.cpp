#include "ingest/live/LiveConnections.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "types/ByteCount.h"
#include "types/EventCodes.h"

namespace {
std::int64_t Add(std::int64_t count, std::uint64_t bytes) {
  const std::int64_t more =
      bytes > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(bytes);
  return AddByteCounts(count, more);
}

const char* Why(CounterChange change) {
  return change == CounterChange::Restarted ? "fell back; counted from zero again"
                                            : "jumped further than the link can carry; not counted";
}
}  // namespace

void LiveConnections::BeginRun(const std::string& bootId) {
  if (!boot_.empty() && boot_ != bootId) {
    // The machine started again: those links went down with it, after their last reading.
    for (const LiveLink& link : open_) {
      Note(link, "was up when the machine stopped; it ends at its last reading");
      End(link, link.lastSeen, link.lastSteady);
    }
    open_.clear();
  }
  boot_ = bootId;
  for (LiveLink& link : open_) link.seen = false;
}

void LiveConnections::Update(const std::vector<LinkReading>& up, bool allKnown, Moment now) {
  std::vector<bool> read(open_.size(), false);
  std::vector<LiveLink> still;
  for (const LinkReading& reading : up) {
    const auto it = std::find_if(open_.begin(), open_.end(), [&](const LiveLink& l) { return l.key == reading.key; });
    if (it == open_.end()) {
      if (reading.down) continue;  // never seen up: nothing to store
      Start(reading, now);
      read.push_back(true);
      continue;
    }
    LiveLink& link = *it;
    read[static_cast<std::size_t>(it - open_.begin())] = true;
    if (reading.leftToPppd) {
      Note(link, "is left to pppd's log, which holds it whole; nothing of it is stored here");
      continue;
    }
    if (!reading.activation.empty() && !link.activation.empty() && reading.activation != link.activation) {
      // Down and up again in between: the first ended when last seen, unless seen now.
      End(link, link.lastSeen, link.lastSteady);
      Begin(link, reading, now);
      continue;
    }
    Advance(link, reading, now);
  }
  // Those that went down.
  for (std::size_t i = 0; i < open_.size(); ++i) {
    LiveLink& link = open_[i];
    const auto said = [&](bool LinkReading::*what) {
      return std::any_of(up.begin(), up.end(), [&](const LinkReading& r) { return r.key == link.key && r.*what; });
    };
    if (said(&LinkReading::leftToPppd)) {
      continue;
    } else if (said(&LinkReading::down)) {
      End(link, now.wall, now.steadySeconds);
    } else if (!read[i] && allKnown) {
      // Seen in this run: it went down just now. Otherwise while no recorder watched.
      if (link.seen) End(link, now.wall, now.steadySeconds);
      else End(link, link.lastSeen, link.lastSteady);
    } else {
      still.push_back(std::move(link));
    }
  }
  open_ = std::move(still);
}

void LiveConnections::Start(const LinkReading& reading, Moment now) {
  LiveLink link;
  Begin(link, reading, now);
  open_.push_back(std::move(link));
}

void LiveConnections::Begin(LiveLink& link, const LinkReading& reading, Moment now) {
  link = LiveLink{};
  link.key = reading.key;
  link.activation = reading.activation;
  link.counterSource = reading.counterSource;
  link.pppdLogsIt = reading.pppdLogsIt;
  // Up since before it was seen, as the daemon tells; not before the machine started.
  const std::int64_t up =
      std::clamp<std::int64_t>(reading.upSeconds.value_or(0), 0, std::max<std::int64_t>(now.steadySeconds, 0));
  const DateTime start{now.wall.seconds - up};
  link.start = IsValidDateTime(start) ? start : now.wall;
  link.startSteady = now.steadySeconds - (IsValidDateTime(start) ? up : 0);
  link.lastSeen = now.wall;
  link.lastSteady = now.steadySeconds;
  link.seen = true;
  if (reading.countsFromStart) {
    // Its traffic so far is its own, as far as the link could have carried it.
    link.lastTransmitted = 0;
    link.lastReceived = 0;
    link.lastSteady = link.startSteady;
    Advance(link, reading, now);
    return;
  }
  // What the counters show when the link is first seen went before it: the baseline.
  link.lastTransmitted = reading.transmitted;
  link.lastReceived = reading.received;
}

void LiveConnections::Advance(LiveLink& link, const LinkReading& reading, Moment now) {
  std::int64_t elapsed = 0;
  if (__builtin_sub_overflow(now.steadySeconds, link.lastSteady, &elapsed)) elapsed = 0;
  if (reading.counterSource != link.counterSource) {
    // Another source's counters have their own zero: they go on from here.
    Note(link, "counts from " + (reading.counterSource.empty() ? std::string("nowhere") : reading.counterSource) +
                   " instead of " + (link.counterSource.empty() ? std::string("nowhere") : link.counterSource) +
                   " from now on");
    link.counterSource = reading.counterSource;
    link.lastTransmitted = reading.transmitted;
    link.lastReceived = reading.received;
  } else {
    const auto step = [&](const std::optional<std::uint64_t>& value, std::optional<std::uint64_t>& last,
                          std::int64_t& count, const char* what) {
      if (!value) return;
      if (last) {
        const CounterStep s = AdvanceCounter(*last, *value, elapsed, maxBytesPerSecond_);
        count = Add(count, s.added);
        if (s.change != CounterChange::Steady)
          Note(link, std::string(what) + " counter " + Why(s.change) + " (" + std::to_string(*last) + " to " +
                         std::to_string(*value) + ")");
      }
      last = value;
    };
    step(reading.transmitted, link.lastTransmitted, link.transmitted, "sent");
    step(reading.received, link.lastReceived, link.received, "received");
  }
  if (link.activation.empty()) link.activation = reading.activation;
  link.pppdLogsIt = link.pppdLogsIt || reading.pppdLogsIt;
  // A clock that went back before the last reading moves no reading back.
  if (now.steadySeconds >= link.lastSteady) {
    link.lastSeen = now.wall;
    link.lastSteady = now.steadySeconds;
  }
  link.seen = true;
}

void LiveConnections::End(const LiveLink& link, DateTime end, std::int64_t endSteady) {
  // A damaged cursor may hold any steady times: no length below zero or beyond the counting.
  std::int64_t length = 0;
  if (__builtin_sub_overflow(endSteady, link.startSteady, &length) || length < 0) length = 0;
  DateTime start = link.start;
  const std::int64_t wall = end.seconds - start.seconds;
  if (length > wall + kClockStepSeconds || length < wall - kClockStepSeconds) {
    // The wall clock was set while the link was up; the end is as read, the length the steady clock's.
    // (a length beyond every date-time moves it nowhere)
    constexpr std::int64_t kLongerThanAnyDate = 10000 * 366 * kSecondsPerDay;
    const DateTime moved{end.seconds - std::min(length, kLongerThanAnyDate)};
    if (IsValidDateTime(moved)) {
      Note(link, "the clock was set while it was up; its length is " + std::to_string(length) + " seconds");
      start = moved;
    }
  }
  if (end < start) end = start;
  ended_.push_back({start, end, link.transmitted, link.received, link.pppdLogsIt});
}

void LiveConnections::Note(const LiveLink& link, const std::string& text) { notes_.push_back(link.key + ": " + text); }

void LiveConnections::TakeEvents(std::vector<LogEvent>& events) {
  // In the order they began, as every view lists them.
  std::stable_sort(ended_.begin(), ended_.end(),
                   [](const EndedConnection& a, const EndedConnection& b) { return a.start < b.start; });
  for (const EndedConnection& c : ended_) AppendConnectionEvents(c, events);
  ended_.clear();
}

std::vector<std::string> LiveConnections::TakeNotes() { return std::exchange(notes_, {}); }

void AppendConnectionEvents(const EndedConnection& c, std::vector<LogEvent>& events) {
  events.push_back(LogEvent{c.start, EV_IPCP_UP, 0});
  AppendByteCount(events, c.end, EV_BYTES_TRANSMITTED, c.transmitted);
  AppendByteCount(events, c.end, EV_BYTES_RECEIVED, c.received);
  events.push_back(LogEvent{c.end, EV_IPCP_DOWN, 0});
}
