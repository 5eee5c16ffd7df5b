#include "store/ContinuedConnections.h"

#include "types/ByteCount.h"

std::optional<std::size_t> ContinuedRow(const SessionTable& rows, const ContinuationMark& mark,
                                        const std::vector<bool>& joined) {
  if (mark.row >= rows.size()) return std::nullopt;
  const SessionRecord& rest = rows[mark.row];
  if (!rest.startTime || !rest.endTime) return std::nullopt;
  for (std::size_t i = mark.row; i-- > 0;) {
    if (joined[i]) continue;
    if (rows[i].startTime == mark.of && rows[i].endTime == rest.startTime) return i;
  }
  return std::nullopt;
}

void JoinRows(SessionRecord& into, const SessionRecord& rest) {
  into.endTime = rest.endTime;
  into.transmitted = AddByteCounts(into.transmitted, rest.transmitted);
  into.received = AddByteCounts(into.received, rest.received);
}

bool JoinContinuations(SessionTable& rows, std::vector<ContinuationMark>& marks,
                       std::vector<ContinuationMark>* unjoined) {
  if (marks.empty()) return false;
  std::vector<bool> joined(rows.size(), false);
  std::vector<ContinuationMark> waiting;
  // In log order, so that a rest of a rest finds the row the first one joined.
  for (const ContinuationMark& mark : marks) {
    if (mark.row + 1 == rows.size() && !rows[mark.row].endTime) {
      waiting.push_back(mark);
      continue;
    }
    const auto into = ContinuedRow(rows, mark, joined);
    if (!into) {
      if (unjoined) unjoined->push_back(mark);
      continue;
    }
    JoinRows(rows[*into], rows[mark.row]);
    joined[mark.row] = true;
  }
  const bool lastJoined = joined.back();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!joined[i]) {
      if (kept != i) rows[kept] = rows[i];
      ++kept;
    }
  // The rest that waits is the last row; a table never loses its last row to a join
  // while the rest is open, nor row 0.
  rows.resize(kept);
  for (ContinuationMark& mark : waiting) mark.row = rows.size() - 1;
  marks = std::move(waiting);
  return lastJoined;
}
