/*
 * Sorts only the unordered tail by start, then merges it into the ordered front.
 */
#include "store/StartOrder.h"

#include <algorithm>

bool StartsBefore(const std::optional<DateTime>& a, const std::optional<DateTime>& b) {
  return !a ? b.has_value() : b && *a < *b;
}

void OrderByStart(std::span<SessionRecord> rows, std::size_t sortedRows) {
  const auto sorted = rows.begin() + static_cast<std::ptrdiff_t>(std::min(sortedRows, rows.size()));
  // Begins one row early so the seam between both parts is checked too.
  if (std::is_sorted(sorted == rows.begin() ? sorted : sorted - 1, rows.end(), ByStart{})) return;
  std::stable_sort(sorted, rows.end(), ByStart{});
  std::inplace_merge(rows.begin(), sorted, rows.end(), ByStart{});
}
