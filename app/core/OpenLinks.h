#pragma once
// The links the recorder keeps up, as the window shows them while they last. Nothing of
// an open link is stored by the window: the rows come from the recorder's cursor as it
// was last committed, are made anew at every reading, and give way to the stored
// connection in the refresh that reads it.
//
// What counts them: the user pays for a link while it is up, so the billing period's
// usage (the Statistics page's section on the period, the usage warnings, the tray and
// the status bar) counts the open rows "so far". The sums and statistics of the shown
// range, the monthly summary, Copy, Export and Print are of stored connections only.
#include <optional>
#include <string>
#include <vector>

#include "costs/CostSettings.h"
#include "ingest/live/LiveConnections.h"
#include "platform/FileSystem.h"
#include "platform/RegionalFormats.h"
#include "store/SessionRecord.h"

// The recorder's links still up in the import journal; nothing when the journal or the
// cursor cannot be read, an empty list when no link is up.
std::optional<std::vector<LiveLink>> ReadOpenLinks(FileSystem& fs, const std::string& programDir);

// The links' rows at now: their start, the length up to now by this clock, the counts so
// far, priced like any connection. With no recorder running nobody watches the links:
// each row ends at its link's last reading, where the next recorder ends it should the
// link be down by then, instead of growing by a clock that counts nothing. A link whose connection stored already holds
// (its start, moved as ComputeDurations moves every start) is left out, so that no connection is shown twice while the
// cursor read lags behind the log.
SessionTable OpenRows(const std::vector<LiveLink>& links, const SessionTable& stored, const CostSettings& costs,
                      DateTime now, bool recorderRunning = true);

// "Connected since 14:02: 1:23:45, 12.3 MB" for the earliest open row; empty for none.
// With no recorder running it says that the row stands at the link's last reading.
std::string OpenLinkStatusText(const SessionTable& open, std::int16_t additionalConnectSeconds,
                               const RegionalFormats& formats, bool recorderRunning = true);

// How often the window reads the cursor again while a link is up; the time shown grows
// every second, the bytes at the recorder's checkpoints.
inline constexpr int kLiveTickMilliseconds = 1000;
inline constexpr std::int64_t kLinkRereadSeconds = 3;
// While no link is up: how often the window looks for one come up.
inline constexpr int kLiveIdleMilliseconds = 10000;
