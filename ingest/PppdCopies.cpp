/*
 * Keeps connection spans as text, one "start end" pair of seconds per line, and uses them to take
 * matching connections out of a batch of events. Reading passes over lines it cannot use, and
 * writing sorts the spans and caps their number. Matching changes both lists: a matched connection
 * leaves the events and its span is used up, while unmatched spans stay for a later batch.
 */
#include "ingest/PppdCopies.h"

#include <algorithm>
#include <charconv>

#include "ingest/BatchParts.h"

namespace {
// The whole word must be one number: "12x", an empty word or an overflowing value gives nothing.
std::optional<std::int64_t> Number(std::string_view word) {
  std::int64_t n = 0;
  const auto r = std::from_chars(word.data(), word.data() + word.size(), n);
  if (word.empty() || r.ec != std::errc{} || r.ptr != word.data() + word.size()) return std::nullopt;
  return n;
}

// Event times are date-times (as the stored-connection guard takes them too): no overflow.
std::int64_t Apart(DateTime a, DateTime b) {
  return a.seconds > b.seconds ? a.seconds - b.seconds : b.seconds - a.seconds;
}
}  // namespace

std::vector<ConnectionSpan> ParsePppdCopies(std::string_view text) {
  std::vector<ConnectionSpan> spans;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) continue;
    const auto start = Number(line.substr(0, space)), end = Number(line.substr(space + 1));
    if (!start || !end || *end < *start || !IsValidDateTime(DateTime{*start}) || !IsValidDateTime(DateTime{*end}))
      continue;
    spans.push_back({DateTime{*start}, DateTime{*end}});
  }
  return spans;
}

std::string SerializePppdCopies(std::vector<ConnectionSpan> spans) {
  std::stable_sort(spans.begin(), spans.end(),
                   [](const ConnectionSpan& a, const ConnectionSpan& b) { return a.start < b.start; });
  // After the sort the surplus at the front is what started earliest, so the newest spans are
  // kept.
  if (spans.size() > kMaxPppdCopies)
    spans.erase(spans.begin(), spans.end() - static_cast<std::ptrdiff_t>(kMaxPppdCopies));
  std::string text;
  for (const ConnectionSpan& s : spans)
    text += std::to_string(s.start.seconds) + ' ' + std::to_string(s.end.seconds) + '\n';
  return text;
}

void DropPppdCopies(std::vector<LogEvent>& events, std::vector<ConnectionSpan>& spans) {
  if (events.empty() || spans.empty()) return;
  const std::vector<BatchPart> parts = SplitBatch(events);
  std::vector<bool> dropped(parts.size(), false);
  // Span by span, the nearest whole connection it stands for.
  for (auto span = spans.begin(); span != spans.end();) {
    std::optional<std::size_t> best;
    std::int64_t bestApart = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const BatchPart& p = parts[i];
      // A part lacking its start or finish is never matched, and one already dropped cannot use up
      // a second span.
      if (dropped[i] || !p.start || !p.finish) continue;
      const bool overlap = *p.start <= span->end && span->start <= *p.finish;
      const std::int64_t startApart = Apart(*p.start, span->start), endApart = Apart(*p.finish, span->end);
      // Closeness alone is not enough: a short connection that ended just before the span began
      // stays.
      if (!overlap || startApart > kPppdCopySeconds || endApart > kPppdCopySeconds) continue;
      // The smallest sum wins: 3 s and 2 s apart (5) beats 4 and 4 (8); on a tie the earlier part
      // stays.
      if (!best || startApart + endApart < bestApart) {
        best = i;
        bestApart = startApart + endApart;
      }
    }
    if (!best) {
      ++span;
      continue;
    }
    dropped[*best] = true;
    // ImportWithCursor notices the shorter list by its size and then stores it anew.
    span = spans.erase(span);
  }
  std::vector<LogEvent> kept;
  kept.reserve(events.size());
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!dropped[i])
      kept.insert(kept.end(), events.begin() + static_cast<std::ptrdiff_t>(parts[i].begin),
                  events.begin() + static_cast<std::ptrdiff_t>(parts[i].end));
  events = std::move(kept);
}
