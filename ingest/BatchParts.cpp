#include "ingest/BatchParts.h"

#include "store/SessionTableBuilder.h"
#include "types/EventCodes.h"

std::vector<BatchPart> SplitBatch(const std::vector<LogEvent>& events) {
  std::vector<BatchPart> parts;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const LogEvent& e = events[i];
    // As the rebuild reads it: a start while a connection is open begins nothing.
    if (e.code == EV_IPCP_UP && (parts.empty() || !parts.back().start || parts.back().finish))
      parts.push_back({i, i, e.time, std::nullopt});
    else if (parts.empty()) parts.push_back({i, i, std::nullopt, std::nullopt});
    BatchPart& p = parts.back();
    p.end = i + 1;
    if (e.code == EV_IPCP_DOWN && !p.finish) p.finish = e.time;
  }
  // Its counts as the rebuild reads them, high parts and all.
  for (BatchPart& p : parts) {
    SessionTable table;
    BuildSessionTable(
        {events.begin() + static_cast<std::ptrdiff_t>(p.begin), events.begin() + static_cast<std::ptrdiff_t>(p.end)},
        table);
    p.transmitted = table.back().transmitted;
    p.received = table.back().received;
  }
  return parts;
}
