#include "store/IncrementalRebuild.h"

#include <algorithm>
#include <optional>

#include "store/EventFile.h"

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
  result.built = builder->Ok();
  size_ = end;
  tailHash_ = newHash.Value();
  point_ = builder->LastRowPoint();
  return true;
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
  if (known && identity == identity_ && end >= size_ && point_.row > 0 && point_.row < table.size()) {
    result.fromRow = point_.row;
    if (Pass(*file, end, table, point_, result)) {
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
  identity_ = identity;
  known_ = result.read;
  return result;
}
