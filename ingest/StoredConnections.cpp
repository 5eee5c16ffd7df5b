#include "ingest/StoredConnections.h"

#include "ingest/BatchParts.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <sstream>

#include "store/EventFile.h"
#include "store/SessionTableBuilder.h"
#include "types/ByteCount.h"
#include "types/EventCodes.h"

namespace {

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
bool SameCounts(const Span& stored, const BatchPart& given) {
  const bool storedCounted = stored.transmitted != 0 || stored.received != 0;
  const bool givenCounted = given.transmitted != 0 || given.received != 0;
  return !storedCounted || !givenCounted ||
         (stored.transmitted == given.transmitted && stored.received == given.received);
}

// A stored connection that starts near start; with a part, one that also ends near
// its end with the same counts.
bool HasStartNear(const Spans& spans, DateTime start, const BatchPart* same = nullptr) {
  for (auto it = spans.lower_bound(start.seconds - kSameConnectionSeconds);
       it != spans.end() && it->first <= start.seconds + kSameConnectionSeconds; ++it)
    if (!same || (Near(DateTime{it->second.end}, *same->finish) && SameCounts(it->second, *same))) return true;
  return false;
}

struct LastRow {
  std::optional<DateTime> start;  // none: the log is empty
  std::optional<DateTime> end;    // none: shown open
};

// How far a pass read the session log: its length then, the record that began its
// last connection (where a later pass may begin) and that record's bytes, by which
// a log replaced since is told, and the latest start of the connections before it.
struct Mark {
  std::uint64_t length = 0;
  std::uint64_t rowOffset = 0;
  std::string rowRecord;  // kLogEventSize bytes; empty when the log had none
  std::optional<DateTime> latestBefore;
};

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char c : bytes) text += {kDigits[c >> 4], kDigits[c & 15]};
  return text;
}

std::string SerializeMark(const Mark& m) {
  return std::to_string(m.length) + ' ' + std::to_string(m.rowOffset) + ' ' +
         (m.rowRecord.empty() ? "-" : Hex(m.rowRecord)) + ' ' +
         (m.latestBefore ? std::to_string(m.latestBefore->seconds) : "-");
}

std::optional<Mark> ParseMark(const std::string& text) {
  std::istringstream in(text);
  Mark m;
  std::string record, latest, rest;
  if (!(in >> m.length >> m.rowOffset >> record >> latest) || in >> rest) return std::nullopt;
  if (record != "-") {
    if (record.size() != 2 * kLogEventSize) return std::nullopt;
    for (std::size_t i = 0; i < record.size(); i += 2) {
      unsigned value = 0;
      if (std::from_chars(record.data() + i, record.data() + i + 2, value, 16).ptr != record.data() + i + 2)
        return std::nullopt;
      m.rowRecord += static_cast<char>(value);
    }
  }
  if (latest != "-") {
    std::int64_t seconds = 0;
    if (std::from_chars(latest.data(), latest.data() + latest.size(), seconds).ptr != latest.data() + latest.size())
      return std::nullopt;
    m.latestBefore = DateTime{seconds};
  }
  return m;
}

// The log's finished connections that start within the window, and its last one, in
// one streamed pass that never holds the whole table.
class StoredScan {
 public:
  // From the record at `from` (one that began a connection, or 0) on; latest is the
  // latest start of the connections before it.
  StoredScan(std::optional<std::pair<DateTime, DateTime>> window, std::uint64_t from, std::optional<DateTime> latest)
      : window_(window), end_(from), latest_(latest) {
    if (from == 0) builder_.emplace(table_, 2 * kStep);
    else builder_.emplace(table_, RebuildPoint{from, 1, true});
  }

  bool Read(FileSystem& fs, const std::string& path) {
    return ForEachRecordBlock(
        fs, path, [&](const unsigned char* records, std::size_t count) { Add(records, count); }, end_);
  }

  // Records in log order, a few thousand at a time: the rows they make are let go
  // at once, so that the table stays small enough for the cache.
  void Add(const unsigned char* records, std::size_t count) {
    for (std::size_t done = 0; done < count; done += kStep) {
      const std::size_t n = std::min(kStep, count - done);
      const unsigned char* block = records + done * kLogEventSize;
      if (!first_) first_ = std::string(reinterpret_cast<const char*>(block), kLogEventSize);
      builder_->AddRecords(block, n);
      // The rest of a connection stored before joins its row, here or among the spans.
      std::vector<ContinuationMark> unjoined;
      builder_->JoinContinued(&unjoined);
      std::vector<bool> joined(table_.size(), false);
      joined.front() = lastJoined_;
      for (const ContinuationMark& mark : unjoined) joined[mark.row] = Extend(table_[mark.row], mark.of);
      const std::uint64_t row = builder_->LastRowPoint().offset;
      if (row >= end_ && row < end_ + n * kLogEventSize)
        rowRecord_.assign(reinterpret_cast<const char*>(block + (row - end_)), kLogEventSize);
      end_ += n * kLogEventSize;
      // Later records change only the last row.
      for (auto r = table_.begin(); r != table_.end() - 1; ++r) {
        if (!joined[static_cast<std::size_t>(r - table_.begin())]) Note(*r);
        if (r->startTime && (!latest_ || *latest_ < *r->startTime)) latest_ = r->startTime;
      }
      lastJoined_ = joined.back();
      table_.erase(table_.begin(), table_.end() - 1);
    }
  }

  // The finished connections in the window, the last row among them when finished.
  Spans TakeSpans() {
    if (!lastJoined_) Note(table_.back());
    return std::move(spans_);
  }
  LastRow Last() const { return {table_.back().startTime, table_.back().endTime}; }
  // The bytes of the first record read; empty when there was none.
  const std::string& FirstRecord() const { return first_ ? *first_ : empty_; }
  Mark MarkNow() const { return {end_, builder_->LastRowPoint().offset, rowRecord_, latest_}; }

 private:
  static constexpr std::size_t kStep = 4096;

  // Joins a rest to the span of the row it continues; false when that is not among them.
  bool Extend(const SessionRecord& rest, DateTime of) {
    if (!rest.startTime || !rest.endTime) return false;
    for (auto [it, last] = spans_.equal_range(of.seconds); it != last; ++it) {
      Span& span = it->second;
      if (span.end != rest.startTime->seconds) continue;
      span.end = rest.endTime->seconds;
      span.transmitted = AddByteCounts(span.transmitted, rest.transmitted);
      span.received = AddByteCounts(span.received, rest.received);
      return true;
    }
    return false;
  }

  void Note(const SessionRecord& r) {
    if (window_ && r.startTime && r.endTime && *r.startTime >= window_->first && *r.startTime <= window_->second)
      spans_.emplace(r.startTime->seconds, Span{r.endTime->seconds, r.transmitted, r.received});
  }

  std::optional<std::pair<DateTime, DateTime>> window_;
  SessionTable table_;
  std::optional<SessionTableBuilder> builder_;
  std::uint64_t end_;
  std::optional<DateTime> latest_;
  std::string rowRecord_;
  std::optional<std::string> first_;
  std::string empty_;
  Spans spans_;
  bool lastJoined_ = false;  // the last row is a rest, joined to the span of its connection
};

// The scan of the log as the batch needs it: from the last connection that the mark
// holds when the log only grew since and no stored connection before it can match
// the batch, else from the start.
std::unique_ptr<StoredScan> ScanStored(FileSystem& fs, const std::string& path,
                                       std::optional<std::pair<DateTime, DateTime>> window,
                                       const std::string& markText) {
  const auto mark = ParseMark(markText);
  const auto size = fs.FileSize(path);
  if (mark && !mark->rowRecord.empty() && size && *size >= mark->length && mark->length > mark->rowOffset &&
      (!window || !mark->latestBefore || window->first > *mark->latestBefore)) {
    auto scan = std::make_unique<StoredScan>(window, mark->rowOffset, mark->latestBefore);
    if (scan->Read(fs, path) && scan->FirstRecord() == mark->rowRecord) return scan;
  }
  auto scan = std::make_unique<StoredScan>(window, 0, std::nullopt);
  if (!scan->Read(fs, path)) return nullptr;
  return scan;
}

}  // namespace

bool DropStoredConnections(FileSystem& fs, const std::string& sessionLog, std::vector<LogEvent>& events,
                           std::optional<DateTime>& lastStart, std::string& mark) {
  if (events.empty()) return true;
  const std::vector<BatchPart> parts = SplitBatch(events);
  std::optional<std::pair<DateTime, DateTime>> window;
  for (const BatchPart& p : parts)
    if (p.start) {
      const DateTime from{p.start->seconds - kSameConnectionSeconds}, to{p.start->seconds + kSameConnectionSeconds};
      window = window ? std::pair(std::min(window->first, from), std::max(window->second, to)) : std::pair(from, to);
    }
  const auto scan = ScanStored(fs, sessionLog, window, mark);
  if (!scan) return false;
  Spans spans = scan->TakeSpans();
  LastRow last = scan->Last();

  std::vector<LogEvent> kept;
  const auto keep = [&](std::size_t from, std::size_t to) {
    kept.insert(kept.end(), events.begin() + static_cast<std::ptrdiff_t>(from),
                events.begin() + static_cast<std::ptrdiff_t>(to));
  };
  const std::optional<DateTime> givenBefore = lastStart;
  for (const BatchPart& p : parts) {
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
  // Where the log will stand once they are appended.
  std::vector<unsigned char> records(events.size() * kLogEventSize);
  for (std::size_t i = 0; i < events.size(); ++i) EncodeLogEvent(events[i], records.data() + i * kLogEventSize);
  scan->Add(records.data(), events.size());
  mark = SerializeMark(scan->MarkNow());
  return true;
}
