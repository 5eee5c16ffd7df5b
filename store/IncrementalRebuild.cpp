#include "store/IncrementalRebuild.h"

#include <algorithm>
#include <optional>
#include <span>

#include "store/EventFile.h"
#include "store/StartOrder.h"

namespace {

constexpr std::uint64_t kTailBytes = kLogEventSize * 4681;  // about 64 KB, whole records

// FNV-1a over bytes handed over piece by piece.
class TailHash {
 public:
  void Add(const unsigned char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// The part of [first, last) that a block of records at [at, at + size) holds, as offsets into the block.
std::pair<std::size_t, std::size_t> Overlap(std::uint64_t at, std::size_t size, std::uint64_t first,
                                            std::uint64_t last) {
  const std::uint64_t from = std::clamp(first, at, at + size), to = std::clamp(last, at, at + size);
  return {static_cast<std::size_t>(from - at), static_cast<std::size_t>(std::max(from, to) - at)};
}

// A start as the events give it, before durations moved it earlier by moved seconds.
std::optional<DateTime> StartBeforeMove(const std::optional<DateTime>& start, std::int64_t moved) {
  return start ? std::optional(DateTime{start->seconds + moved}) : std::nullopt;
}

// A row taken back to how the events give it: durations and costs are made anew.
void TakeBack(SessionRecord& r, std::int64_t moved) {
  r.startTime = StartBeforeMove(r.startTime, moved);
  r.lengthSeconds = 0;
  r.commCost.reset();
  r.servCost.reset();
}

}  // namespace

bool IncrementalRebuild::Pass(File& file, std::uint64_t end, SessionTable& table, const RebuildPoint& start,
                              RebuildResult& result) {
  const bool check = start.row > 0;
  const std::uint64_t oldTail = size_ - std::min(size_, kTailBytes);
  const std::uint64_t newTail = end - std::min(end, kTailBytes);
  // The old and the new last block lie after the start of the old one.
  const std::uint64_t from = check ? std::min(start.offset, oldTail) : 0;
  std::optional<SessionTableBuilder> builder;
  if (check) builder.emplace(table, start);
  else builder.emplace(table, static_cast<std::size_t>(end / kLogEventSize));
  // Records read again after the start keep their order, so the last one still wins.
  if (!check) exclusions_.Clear();
  builder->CollectExclusions(&exclusions_);
  TailHash oldHash, newHash;
  std::uint64_t at = from;
  result.read = ForEachRecordBlock(
      file,
      [&](const unsigned char* records, std::size_t count) {
        const std::size_t bytes = count * kLogEventSize;
        if (check) {
          const auto [a, b] = Overlap(at, bytes, oldTail, size_);
          oldHash.Add(records + a, b - a);
        }
        const auto [c, d] = Overlap(at, bytes, newTail, end);
        newHash.Add(records + c, d - c);
        const auto [e, f] = Overlap(at, bytes, check ? start.offset : 0, end);
        builder->AddRecords(records + e, (f - e) / kLogEventSize);
        at += bytes;
      },
      from, end);
  if (check && oldHash.Value() != tailHash_) return false;
  // The rest of a connection changes its row, which lies before the point: read anew.
  if (check && builder->SawContinuation()) return false;
  builder->JoinContinued();
  result.built = builder->Ok();
  size_ = end;
  tailHash_ = newHash.Value();
  point_ = builder->LastRowPoint();
  return true;
}

void IncrementalRebuild::Order(SessionTable& table, RebuildResult& result, std::int64_t moved) {
  const std::size_t fresh = result.fromRow;
  std::size_t first = fresh;
  if (fresh > 0 && fresh < table.size()) {
    // Rows that start after the earliest new one make room for it, so they are taken
    // back and get their durations and costs with the new rows.
    const auto earliest = std::min_element(table.begin() + static_cast<std::ptrdiff_t>(fresh), table.end(), ByStart{});
    while (first > 0 && StartsBefore(earliest->startTime, StartBeforeMove(table[first - 1].startTime, moved))) --first;
    for (std::size_t i = first; i < fresh; ++i) TakeBack(table[i], moved);
  }
  lastStart_ = table.back().startTime;
  OrderByStart(std::span(table).subspan(first), fresh - first);
  result.fromRow = first;
  // The log's last connection is the last of its start, as rows of one start keep their log order.
  const auto after =
      std::upper_bound(table.begin() + static_cast<std::ptrdiff_t>(first), table.end(), lastStart_, ByStart{});
  lastAt_ = static_cast<std::size_t>(after - table.begin()) - 1;
  exclusions_.ApplyTo(table, moved, first);
}

RebuildResult IncrementalRebuild::Rebuild(FileSystem& fs, const std::string& path, SessionTable& table) {
  RebuildResult result;
  const bool known = std::exchange(known_, false);
  FileError error = FileError::None;
  auto file = fs.OpenRead(path, false, error);
  const auto size = file ? file->Size() : std::nullopt;
  if (!size) {
    // No log is an empty table; an unreadable one is read the usual way, with its failure.
    result.read = RebuildSessionTable(fs, path, table, &result.built);
    return result;
  }
  const std::uint64_t end = *size - *size % kLogEventSize;
  const auto identity = file->Identity();
  if (known && identity == identity_ && end >= size_ && point_.row > 0 && point_.row + 1 == table.size() &&
      lastAt_ < table.size() && table[lastAt_].startTime && lastStart_) {
    // Durations moved every start by the same seconds; the log's last connection,
    // whose start the last pass read, tells by how many.
    const std::int64_t moved = lastStart_->seconds - table[lastAt_].startTime->seconds;
    // That connection is read again, at the end of the table where the pass goes on.
    std::rotate(table.begin() + static_cast<std::ptrdiff_t>(lastAt_),
                table.begin() + static_cast<std::ptrdiff_t>(lastAt_) + 1, table.end());
    result.fromRow = point_.row;
    if (Pass(*file, end, table, point_, result)) {
      Order(table, result, moved);
      known_ = result.read;
      return result;
    }
    // The old bytes changed: read the whole log anew.
    file = fs.OpenRead(path, false, error);
    if (!file || file->Identity() != identity) {
      result = RebuildResult{};
      result.read = RebuildSessionTable(fs, path, table, &result.built);
      return result;
    }
  }
  result.fromRow = 0;
  size_ = 0;
  Pass(*file, end, table, RebuildPoint{}, result);
  Order(table, result, 0);
  identity_ = identity;
  known_ = result.read;
  return result;
}
