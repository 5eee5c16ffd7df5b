#include "ingest/PppdConnections.h"

#include <algorithm>

#include "types/ByteCount.h"

namespace {
// A process that is done is forgotten this long after the log's latest line; till
// then a late block of its last connection is known as such and not counted again.
constexpr std::int64_t kForgetSeconds = 3600;
}  // namespace

void PppdConnections::Add(const PppdLine& line) {
  const PppdMessage m = ParsePppdMessage(line.message);
  if (!latest_ || *latest_ < line.time) latest_ = line.time;
  // Now and then, so that a long log does not pile up processes.
  if (latest_->seconds - forgotten_.seconds > kForgetSeconds) Forget();
  Process& p = processes_[line.pid];
  using Kind = PppdMessage::Kind;
  if (m.kind == Kind::Counts) {
    AddCounts(p, line.time, m);
  } else if (m.kind == Kind::ConnectTime) {
    p.connectTenths = m.tenthsMinute;
  } else {
    // Older pppd prints the block after "Connection terminated."; any other line means none follows.
    if (p.current && p.current->end) Complete(p);
    switch (m.kind) {
      case Kind::Connect:
        if (p.current) {
          p.current->end = line.time;
          Complete(p);
        }
        // A link has one pppd at a time: one that still holds it has ended unheard.
        for (auto& [pid, other] : processes_)
          if (pid != line.pid && other.current && !other.current->end && other.current->link == m.link)
            EndProcess(other);
        p.current = Connection{.id = nextId_++, .start = line.time, .link = std::string(m.link)};
        p.lastCompleted.reset();
        break;
      case Kind::Terminated:
        if (!p.current) p.current = Connection{.id = nextId_++};  // its start lies before the log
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
}

void PppdConnections::MachineStarted(DateTime time) {
  if (!latest_ || *latest_ < time) latest_ = time;
  for (auto& [pid, p] : processes_) EndProcess(p);
  // Their ids are given out afresh, and no late block of theirs can follow.
  processes_.clear();
  lastEmitted_.reset();
}

void PppdConnections::AddCounts(Process& p, DateTime time, const PppdMessage& m) {
  // Some builds print the same block twice in the same second.
  if (p.lastBlockTime == time && p.lastSent == m.sent && p.lastReceived == m.received) return;
  p.lastBlockTime = time;
  p.lastSent = m.sent;
  p.lastReceived = m.received;
  Connection* c = p.current ? &*p.current : nullptr;
  if (!c && p.lastCompleted) {
    // It ended lately, so it is found near the back.
    const auto done = std::find_if(complete_.rbegin(), complete_.rend(),
                                   [&](const Connection& k) { return k.id == *p.lastCompleted; });
    if (done == complete_.rend()) {
      // Already stored. An older pppd's only block comes after the end: while that
      // connection's events are still the last in the session log, its counts can follow them.
      if (lastEmitted_ == p.lastCompleted) {
        AppendByteCount(late_, time, EV_BYTES_TRANSMITTED, m.sent);
        AppendByteCount(late_, time, EV_BYTES_RECEIVED, m.received);
        lastEmitted_.reset();
      }
      return;
    }
    c = &*done;
  }
  if (!c) c = &p.current.emplace(Connection{.id = nextId_++});  // its start lies before the log
  c->sent = AddByteCounts(c->sent, m.sent);
  c->received = AddByteCounts(c->received, m.received);
  ++c->blocks;
  if (p.connectTenths >= 0) {
    const DateTime from{time.seconds - p.connectTenths * 6};
    if (!c->earliest || from < *c->earliest) c->earliest = from;
    p.connectTenths = -1;
  }
  if (p.current && p.current->end) Complete(p);
}

void PppdConnections::Complete(Process& p) {
  Connection c = std::move(*p.current);
  p.current.reset();
  p.lastCompleted = c.id;
  if (!c.end) c.end = p.lastSeen;
  if (!c.start) {
    if (!c.earliest) return;  // a failed dial, or an end whose start nothing tells
    c.start = std::min(*c.earliest, *c.end);
  }
  if (*c.end < *c.start) c.end = c.start;  // the clock was set back meanwhile
  complete_.push_back(std::move(c));
}

void PppdConnections::EndProcess(Process& p) {
  if (p.current) Complete(p);
}

void PppdConnections::Emit(const Connection& c, std::vector<LogEvent>& events) {
  lastEmitted_ = c.blocks == 0 ? std::optional(c.id) : std::nullopt;
  if (!c.startStored) events.push_back(LogEvent{*c.start, EV_IPCP_UP, 0});
  if (c.blocks > 0) {
    AppendByteCount(events, *c.end, EV_BYTES_TRANSMITTED, c.sent);
    AppendByteCount(events, *c.end, EV_BYTES_RECEIVED, c.received);
  }
  events.push_back(LogEvent{*c.end, EV_IPCP_DOWN, 0});
}

void PppdConnections::TakeEvents(std::vector<LogEvent>& events) {
  events.insert(events.end(), late_.begin(), late_.end());
  late_.clear();
  // An end whose start only a later block can tell waits for it.
  for (auto& [pid, p] : processes_)
    if (p.current && p.current->end && (p.current->start || p.current->blocks > 0)) Complete(p);
  if (shownOpen_) {
    const auto shown =
        std::find_if(complete_.begin(), complete_.end(), [&](const Connection& c) { return c.id == *shownOpen_; });
    if (shown != complete_.end()) {
      Emit(*shown, events);
      complete_.erase(shown);
      shownOpen_.reset();
    }
  }
  if (!shownOpen_) {
    // In the order they began, as the log shows them.
    std::stable_sort(complete_.begin(), complete_.end(),
                     [](const Connection& a, const Connection& b) { return *a.start < *b.start; });
    for (const Connection& c : complete_) Emit(c, events);
    complete_.clear();
    Connection* first = nullptr;
    for (auto& [pid, p] : processes_)
      if (p.current && p.current->start && (!first || *p.current->start < *first->start)) first = &*p.current;
    if (first) {
      events.push_back(LogEvent{*first->start, EV_IPCP_UP, 0});
      lastEmitted_.reset();
      first->startStored = true;
      shownOpen_ = first->id;
    }
  }
  Forget();
}

void PppdConnections::Forget() {
  if (!latest_) return;
  std::erase_if(processes_, [&](const auto& entry) {
    const Process& p = entry.second;
    const bool waiting = p.current && (p.current->start || p.current->blocks > 0);
    return !waiting && p.connectTenths < 0 && p.lastSeen.seconds < latest_->seconds - kForgetSeconds;
  });
  forgotten_ = *latest_;
}
