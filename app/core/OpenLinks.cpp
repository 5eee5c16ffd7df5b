#include "app/core/OpenLinks.h"

#include <algorithm>
#include <cstdio>

#include "costs/DataUnit.h"
#include "costs/SessionCosts.h"
#include "ingest/SourceCursors.h"
#include "ingest/live/LiveRecorder.h"
#include "platform/Translation.h"
#include "store/Durations.h"
#include "types/ByteCount.h"

std::optional<std::vector<LiveLink>> ReadOpenLinks(FileSystem& fs, const std::string& programDir) {
  // A pending journal holds the cursor from before its step: the links as they were
  // before what it appends, and the log read after it shows what it appended (OpenRows).
  const auto cursors = ReadSourceCursors(fs, programDir);
  if (!cursors) return std::nullopt;
  const auto live = cursors->find(kLiveSource);
  if (live == cursors->end()) return std::vector<LiveLink>{};
  const auto links = LiveConnections::Load(live->second.text);
  if (!links) return std::nullopt;
  return links->Open();
}

SessionTable OpenRows(const std::vector<LiveLink>& links, const SessionTable& stored, const CostSettings& costs,
                      DateTime now, bool recorderRunning) {
  SessionTable rows;
  for (const LiveLink& link : links) {
    SessionRecord r;
    r.startTime = link.start;
    // A clock set back before the start gives no length rather than a negative one.
    r.endTime = std::max(recorderRunning ? now : std::min(now, link.lastSeen), link.start);
    r.transmitted = std::max<std::int64_t>(link.transmitted, 0);
    r.received = std::max<std::int64_t>(link.received, 0);
    rows.push_back(r);
  }
  ComputeDurations(rows, costs.additionalConnectSeconds);
  std::erase_if(rows, [&](const SessionRecord& r) {
    // The newest stored rows are the likely ones: looked for from the end.
    return std::any_of(stored.rbegin(), stored.rend(),
                       [&](const SessionRecord& s) { return s.startTime == r.startTime; });
  });
  if (!rows.empty()) CalcSessionCosts(rows, costs);
  return rows;
}

std::string OpenLinkStatusText(const SessionTable& open, std::int16_t additionalConnectSeconds,
                               const RegionalFormats& formats, bool recorderRunning) {
  const auto first = std::min_element(open.begin(), open.end(), [](const SessionRecord& a, const SessionRecord& b) {
    return a.startTime < b.startTime;
  });
  if (first == open.end() || !first->startTime) return "";
  // The link came up at its start; the row's start is moved by the additional connect seconds.
  const CivilTime up = ToCivil(DateTime{first->startTime->seconds + additionalConnectSeconds});
  char since[8];
  std::snprintf(since, sizeof since, "%02d:%02d", up.hour % 100, up.minute % 100);
  return Fill(recorderRunning ? Tr("Status", "Connected since %1: %2, %3")
                              : Tr("Status", "Up since %1 when dialtally-recorder last counted: %2, %3"),
              {since, FormatLength(first->lengthSeconds),
               UnitAmountText(AddByteCounts(first->transmitted, first->received), DataUnit::Megabytes,
                              formats.DecimalSeparator())});
}
