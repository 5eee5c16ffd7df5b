// The recorder's cursor, which SesLog.jnl keeps and a damaged disk may garble.
#include "ingest/live/LiveConnections.h"
#include "support/FuzzFeeds.h"

std::string FeedLiveCursor(std::string_view bytes) {
  if (bytes.empty()) return {};
  const unsigned choice = ByteAt(bytes, 0);
  auto live = LiveConnections::Load(bytes.substr(1));
  if (!live) return {};
  const std::string saved = live->Save();
  const auto again = LiveConnections::Load(saved);
  if (!again || again->Save() != saved) return "a saved cursor does not read back as itself";
  // On this boot or another, a while later, with the links it had up or none.
  live->BeginRun((choice & 1) ? live->Boot() : std::string("another boot"));
  std::vector<LinkReading> up;
  if (choice & 2)
    for (const LiveLink& l : live->Open()) up.push_back({l.key, l.activation, l.counterSource, 5000, 7000});
  const Moment now{*MakeDateTime(2026, 1, 1, 0, 0, 0), static_cast<std::int64_t>(choice) * 1000};
  live->Update(up, (choice & 4) != 0, now);
  live->Update({}, true, Moment{DateTime{now.wall.seconds + 60}, now.steadySeconds + 60});
  std::vector<LogEvent> events;
  live->TakeEvents(events);
  for (const LogEvent& e : events)
    if (!IsValidDateTime(e.time)) return "an ended link gave an event without a valid time";
  if (!live->Open().empty()) return "a link is still up after every link went down";
  return {};
}
