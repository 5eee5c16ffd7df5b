#include "store/ExcludedConnections.h"

#include "store/EventFile.h"
#include "types/EventCodes.h"

bool ExcludedConnections::IsMarkCode(int code) {
  return code == EV_CONNECTION_EXCLUDED || code == EV_CONNECTION_INCLUDED;
}

void ExcludedConnections::Add(const LogEvent& event) {
  if (!IsMarkCode(event.code) || event.value < 0) return;
  marks_[ConnectionKey{event.time.seconds, event.value}] = event.code == EV_CONNECTION_EXCLUDED;
}

void ExcludedConnections::ApplyTo(std::span<SessionRecord> rows, std::int64_t movedSeconds,
                                  std::size_t movedRows) const {
  if (marks_.empty()) return;
  // The start as stored; none for a row begun before the log, which sorts first.
  const auto stored = [&](std::size_t i) -> std::optional<std::int64_t> {
    const auto& start = rows[i].startTime;
    if (!start) return std::nullopt;
    return start->seconds + (i < movedRows ? movedSeconds : 0);
  };
  for (const auto& mark : marks_) {
    const ConnectionKey& key = mark.first;
    // The first row whose start is not before the named one.
    std::size_t low = 0, high = rows.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      const auto start = stored(middle);
      if (!start || *start < key.startSeconds) low = middle + 1;
      else high = middle;
    }
    const std::size_t row = low + static_cast<std::size_t>(key.ordinal);
    if (row >= rows.size() || stored(row) != key.startSeconds) continue;
    rows[row].excluded = mark.second;
  }
}

std::optional<ConnectionKey> KeyOfRow(std::span<const SessionRecord> rows, std::size_t row, std::int64_t movedSeconds) {
  if (row >= rows.size() || !rows[row].startTime) return std::nullopt;
  const auto& start = rows[row].startTime;
  std::int32_t ordinal = 0;
  for (std::size_t i = row; i > 0 && rows[i - 1].startTime == start; --i) ++ordinal;
  return ConnectionKey{start->seconds + movedSeconds, ordinal};
}

LogEvent ConnectionMark(const ConnectionKey& key, bool excluded) {
  return LogEvent{DateTime{key.startSeconds},
                  static_cast<std::int16_t>(excluded ? EV_CONNECTION_EXCLUDED : EV_CONNECTION_INCLUDED), key.ordinal};
}

FileError AppendConnectionMark(FileSystem& fs, const std::string& path, const LogEvent& mark) {
  FileError error = FileError::None;
  auto out = EventAppender::Open(fs, path, error);
  if (!out) return error == FileError::None ? FileError::Other : error;
  const std::uint64_t start = out->StartPosition();
  out->SetFailureLimit(1);
  out->Append(mark);
  out->Flush();
  const bool written = out->FailedWrites() == 0;
  // Commit cuts off what a failed write may have left, so the log ends on a whole record.
  const FileError committed = out->Commit();
  out.reset();
  if (written && committed == FileError::None) return FileError::None;
  // A record that may not have reached the disk is taken back rather than left to chance.
  if (auto file = fs.OpenWrite(path, error); file && file->Truncate(start) == FileError::None) file->Sync();
  return written ? committed : FileError::Other;
}
