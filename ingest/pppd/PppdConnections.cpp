#include "ingest/pppd/PppdConnections.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "types/ByteCount.h"

namespace {
// A process that is done is forgotten this long after the log's latest line; till
// then a late block of its last connection is known as such and not counted again.
constexpr std::int64_t kForgetSeconds = 3600;
// The wall clock's length and pppd's own "Connect time" differ by more than this
// only when the clock was set during the connection (NTP after a boot without a
// real-time clock, a step back).
constexpr std::int64_t kClockSetSeconds = 120;
// Bounds on what is kept between imports, whatever the log holds: processes, and
// connections done while a live one is shown open.
constexpr std::size_t kMaxProcesses = 256;
constexpr std::size_t kMaxHeld = 256;

// The kernel gives a new pppd the lowest free unit: "ppp3" is 3. Names set with
// pppd's "ifname" have none.
int LinkUnit(std::string_view link) {
  if (!link.starts_with("ppp") || link.size() < 4 || link.size() > 8) return -1;
  unsigned unit = 0;
  const auto r = std::from_chars(link.data() + 3, link.data() + link.size(), unit);
  return r.ec == std::errc{} && r.ptr == link.data() + link.size() ? static_cast<int>(unit) : -1;
}
}  // namespace

void PppdConnections::Add(const PppdLine& line) {
  const PppdMessage m = ParsePppdMessage(line.message);
  if (!latest_ || *latest_ < line.time) latest_ = line.time;
  // Now and then, so that a long log does not pile up processes.
  if (latest_->seconds - forgotten_.seconds > kForgetSeconds) Forget();
  if (processes_.size() >= kMaxProcesses && !processes_.contains(line.pid)) Bound();
  Process& p = processes_[line.pid];
  using Kind = PppdMessage::Kind;
  // Some builds print the same block twice in the same second.
  const bool repeated =
      m.kind == Kind::Counts && p.lastBlockTime == line.time && p.lastSent == m.sent && p.lastReceived == m.received;
  if (!repeated && !p.current && p.ended) Resume(p, m.kind);
  if (p.current && m.kind != Kind::Connect) p.current->heard = true;
  if (m.kind == Kind::Counts) {
    if (!repeated) AddCounts(p, line.time, m);
  } else if (m.kind == Kind::ConnectTime) {
    p.connectTenths = m.tenthsMinute;
  } else {
    // Older pppd prints the block after "Connection terminated."; any other line means none follows.
    if (p.current && p.current->end) Complete(p);
    switch (m.kind) {
      case Kind::Connect: {
        if (p.current) {
          p.current->end = line.time;
          Complete(p);
        }
        p.ended.reset();
        p.ending = Ending::None;
        const int unit = LinkUnit(m.link);
        for (auto& [pid, other] : processes_) {
          if (pid == line.pid || !other.current || other.current->end) continue;
          const int otherUnit = LinkUnit(other.current->link);
          // A link has one pppd at a time: one that still holds it has ended unheard.
          if (other.current->link == m.link) EndProcess(other);
          // A higher unit was given out, so the lower one was still taken.
          else if (otherUnit >= 0 && otherUnit < unit) other.aliveAt = std::max(other.aliveAt, line.time);
        }
        p.current = Connection{.id = nextId_++, .start = line.time, .link = std::string(m.link)};
        break;
      }
      case Kind::Terminated:
        if (!p.current) {
          if (p.ended) break;                       // its connection has ended already
          p.current = Connection{.id = nextId_++};  // its start lies before the log
        }
        p.current->end = line.time;
        // Newer pppd prints its block first; then none follows.
        if (p.current->blocks > 0) Complete(p);
        break;
      case Kind::ProcessStart:
        EndProcess(p);
        p = Process{};
        break;
      case Kind::ProcessEnd:
        p.lastSeen = line.time;
        EndProcess(p);
        break;
      default: break;
    }
  }
  p.lastSeen = line.time;
  p.aliveAt = std::max(p.aliveAt, line.time);
}

void PppdConnections::MachineStarted(DateTime time) {
  if (!latest_ || *latest_ < time) latest_ = time;
  for (auto& [pid, p] : processes_) EndProcess(p);
  // Their ids are given out afresh, and no late block of theirs can follow.
  processes_.clear();
}

void PppdConnections::Resume(Process& p, PppdMessage::Kind kind) {
  using Kind = PppdMessage::Kind;
  if (kind == Kind::Connect || kind == Kind::ProcessStart || kind == Kind::ConnectTime) return;
  // After "Connection terminated." only the block it still lacks belongs to it.
  if (p.ending == Ending::Terminated && (kind != Kind::Counts || p.ended->blocks > 0)) return;
  Connection c = *p.ended;
  const auto waiting =
      std::find_if(complete_.begin(), complete_.end(), [&](const Connection& k) { return k.id == c.id; });
  if (waiting != complete_.end()) {
    c = std::move(*waiting);
    complete_.erase(waiting);
  } else if (lastRow_ && lastRow_->id == c.id) {
    // Its events are still the last in the session log: more of them amend its row.
    c = std::move(*lastRow_);
    lastRow_.reset();
    shownOpen_ = c.id;
    c.rowEnd = c.end;
    c.rowSent = c.blocks > 0 ? c.sent : -1;
    c.rowReceived = c.blocks > 0 ? c.received : -1;
  } else if (p.endedStored) {
    // Stored with others after it. A late block, or the end of a process taken for
    // gone, is stored as the rest of it, from where the stored one ends, which the
    // rebuild joins to its row: no time and no byte is lost, none is counted twice,
    // and the connection is priced once. Other lines say nothing.
    if (p.ending == Ending::Terminated || kind == Kind::ProcessEnd || kind == Kind::Other) return;
    if (p.ending == Ending::Statistics && kind != Kind::Counts) return;
    c = Connection{.id = nextId_++,
                   .start = c.end,
                   .heard = true,
                   .continued = true,
                   .continues = c.continues ? c.continues : c.start,
                   .link = c.link};
  }
  if (p.ending != Ending::Terminated) c.end.reset();
  p.current = std::move(c);
  p.ended.reset();
  p.ending = Ending::None;
}

void PppdConnections::AddCounts(Process& p, DateTime time, const PppdMessage& m) {
  p.lastBlockTime = time;
  p.lastSent = m.sent;
  p.lastReceived = m.received;
  const std::int64_t tenths = std::exchange(p.connectTenths, -1);
  p.blockTimed = tenths >= 0;
  if (!p.current) {
    if (p.ended) return;                      // a block after an end that has its own: already counted
    p.current = Connection{.id = nextId_++};  // its start lies before the log
  }
  Connection& c = *p.current;
  c.sent = AddByteCounts(c.sent, m.sent);
  c.received = AddByteCounts(c.received, m.received);
  ++c.blocks;
  if (tenths >= 0) {
    const DateTime from{time.seconds - tenths * 6};
    if (!c.earliest || from < *c.earliest) c.earliest = from;
    c.connectTenths = std::max<std::int64_t>(c.connectTenths, 0) + tenths;
  }
  if (c.end) Complete(p);
}

void PppdConnections::Complete(Process& p, Ending ending) {
  Connection c = std::move(*p.current);
  p.current.reset();
  p.ending = ending;
  if (!c.end) c.end = p.lastSeen;
  // A lone "Connect:" whose process never spoke again (killed at once, or a line
  // anyone may log) is no connection; should the process speak after all, it is whole again.
  const bool lone = ending == Ending::Unheard && !c.heard && c.blocks == 0 && !c.startStored && !c.continued;
  if (lone || (!c.start && !c.earliest)) {  // or a failed dial, or an end whose start nothing tells
    p.endedStored = false;
    p.ended = std::move(c);
    return;
  }
  if (!c.start) c.start = std::min(*c.earliest, *c.end);
  if (!c.continued && c.connectTenths >= 0) {
    // pppd 2.4.9 and later count the time on a clock that is never set: when the
    // wall clock was set meanwhile, pppd's length is the true one, and the end, as
    // the latest reading, the right date (the start's when that is stored already).
    const std::int64_t seconds = c.connectTenths * 6;
    if (std::abs(c.end->seconds - c.start->seconds - seconds) > kClockSetSeconds) {
      const DateTime end{c.start->seconds + seconds}, start{c.end->seconds - seconds};
      if (c.startStored && IsValidDateTime(end)) c.end = end;
      else if (!c.startStored && IsValidDateTime(start)) c.start = start;
    }
  }
  if (*c.end < *c.start) c.end = c.start;  // the clock was set back meanwhile
  p.endedStored = true;
  p.ended = c;
  complete_.push_back(std::move(c));
}

void PppdConnections::EndProcess(Process& p) {
  if (p.current) Complete(p, Ending::Unheard);
  // Gone for good: nothing later under its id belongs to it.
  p.ended.reset();
  p.ending = Ending::None;
}

void PppdConnections::Emit(const Connection& c, std::vector<LogEvent>& events) {
  if (!c.startStored) StoreStart(c, events);
  if (c.blocks > 0 && (c.sent != c.rowSent || c.received != c.rowReceived)) {
    AppendByteCount(events, *c.end, EV_BYTES_TRANSMITTED, c.sent);
    AppendByteCount(events, *c.end, EV_BYTES_RECEIVED, c.received);
  }
  if (c.end != c.rowEnd) events.push_back(LogEvent{*c.end, EV_IPCP_DOWN, 0});
  lastRow_ = c;
  lastRow_->startStored = true;
  lastRow_->rowEnd.reset();
  lastRow_->rowSent = lastRow_->rowReceived = -1;
}

void PppdConnections::StoreStart(const Connection& c, std::vector<LogEvent>& events) {
  events.push_back(LogEvent{*c.start, EV_IPCP_UP, 0});
  if (c.continues) events.push_back(LogEvent{*c.continues, EV_CONNECTION_CONTINUED, 0});
}

void PppdConnections::EndTheGone() {
  // The latest start of a complete connection, and the latest of one on another link than that.
  std::optional<DateTime> latest, second;
  // A copy: ending a connection below adds to complete_, which may move its strings.
  std::string latestLink;
  for (const Connection& c : complete_) {
    if (!latest || *latest < *c.start) {
      if (latest && c.link != latestLink) second = latest;
      latest = c.start;
      latestLink = c.link;
    } else if (c.link != latestLink && (!second || *second < *c.start)) {
      second = c.start;
    }
  }
  if (!latest) return;
  for (auto& [pid, p] : processes_) {
    if (!p.current || p.current->end) continue;
    const auto& later = p.current->link != latestLink ? latest : second;
    if (later && p.aliveAt < *later) Complete(p, Ending::Unheard);
  }
}

void PppdConnections::TakeEvents(std::vector<LogEvent>& events) {
  for (auto& [pid, p] : processes_) {
    if (!p.current) continue;
    Connection& c = *p.current;
    if (c.end) {
      // An end whose start only a later block can tell waits for it.
      if (c.start || c.blocks > 0) Complete(p);
    } else if (c.blocks > 0 && p.blockTimed && p.lastBlockTime == p.lastSeen && p.connectTenths < 0) {
      // pppd's final statistics and nothing after them: the link went down there,
      // though "Connection terminated." never came.
      c.end = p.lastBlockTime;
      Complete(p, Ending::Statistics);
    }
  }
  EndTheGone();
  if (shownOpen_) {
    const auto shown = [&] {
      return std::find_if(complete_.begin(), complete_.end(), [&](const Connection& c) { return c.id == *shownOpen_; });
    };
    auto done = shown();
    Process* owner = nullptr;
    for (auto& [pid, p] : processes_)
      if (p.current && p.current->id == *shownOpen_) owner = &p;
    if (done == complete_.end() && owner && complete_.size() > kMaxHeld) {
      // Too many wait behind it: its process is taken for gone after all.
      Complete(*owner, Ending::Unheard);
      done = shown();
    }
    if (done != complete_.end()) {
      Emit(*done, events);
      complete_.erase(done);
      shownOpen_.reset();
    } else if (!owner) {
      shownOpen_.reset();  // nothing knows it any more
    }
  }
  if (!shownOpen_) {
    // In the order they began, though the log need not keep it.
    std::stable_sort(complete_.begin(), complete_.end(),
                     [](const Connection& a, const Connection& b) { return *a.start < *b.start; });
    for (const Connection& c : complete_) Emit(c, events);
    complete_.clear();
    // One open connection is shown as such; with two, either would hold the other back.
    Connection* only = nullptr;
    int open = 0;
    for (auto& [pid, p] : processes_)
      if (p.current && p.current->start && !p.current->end) {
        ++open;
        only = &*p.current;
      }
    // The rest of a connection stored before is stored whole, when it is done: its
    // row is joined to one before the last.
    if (open == 1 && only->heard && !only->continued) {
      StoreStart(*only, events);
      only->startStored = true;
      shownOpen_ = only->id;
      lastRow_.reset();
    }
  }
  Forget();
}

void PppdConnections::Bound() {
  // Those with nothing that may still come first, then the longest silent.
  std::vector<std::pair<std::pair<bool, DateTime>, std::int64_t>> order;
  order.reserve(processes_.size());
  for (const auto& [pid, p] : processes_)
    order.push_back({{p.current || (p.ended && p.endedStored && p.ending != Ending::Terminated), p.lastSeen}, pid});
  std::sort(order.begin(), order.end());
  order.resize(order.size() - kMaxProcesses / 2);
  for (const auto& [rank, pid] : order) {
    Process& p = processes_[pid];
    if (p.current) Complete(p, Ending::Unheard);
    processes_.erase(pid);
  }
}

void PppdConnections::Forget() {
  if (!latest_) return;
  std::erase_if(processes_, [&](const auto& entry) {
    const Process& p = entry.second;
    // A start-less connection without a "Connect time" can only wait for one; an hour on it never comes.
    const bool waiting = p.current && (p.current->start || p.current->earliest);
    // A process taken for gone may yet end its connection, however long after.
    const bool mayResume = !p.current && p.ended && p.endedStored && p.ending == Ending::Unheard;
    return !waiting && !mayResume && p.connectTenths < 0 && p.lastSeen.seconds < latest_->seconds - kForgetSeconds;
  });
  forgotten_ = *latest_;
}
