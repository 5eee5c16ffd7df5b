#pragma once
// The connections of the links the recorder watches, from a link coming up to it going
// down. Nothing of a link still up goes into the session log: its start, its counts so
// far and where its counters stood are kept as the recorder's cursor (Save), which each
// checkpoint commits together with the connections that ended since (TakeEvents), so a
// kill loses at most what came after the last checkpoint and counts nothing twice.
// A connection is stored once, whole, when its link goes down, or at the next start when
// the link went down (or the machine stopped) while no recorder watched it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ingest/live/LinkCounter.h"
#include "types/DateTime.h"
#include "types/LogEvent.h"

// An instant on two clocks: the wall clock, whose times are stored, and a steady one
// (seconds since boot, suspend included) that lengths and rates are measured on.
struct Moment {
  DateTime wall;
  std::int64_t steadySeconds = 0;
};

// One look at a link that is up.
struct LinkReading {
  std::string key;              // which link: stays the same while it is up (interface and connection)
  std::string activation{};     // differs each time the link comes up within a boot; empty when not known
  std::string counterSource{};  // where the counters come from; counters of two sources are never mixed
  std::optional<std::uint64_t> transmitted{};  // none when not read this time
  std::optional<std::uint64_t> received{};
  bool down = false;  // the link went down: these are its last counters
  // When the link is first seen: its counters count from its start (a modem's bearer, a
  // PPP interface made for it), so what they show is its traffic so far; and how long
  // it has been up, when the daemon tells.
  bool countsFromStart = false;
  std::optional<std::int64_t> upSeconds{};
  bool pppdLogsIt = false;  // pppd runs the link, so its log holds the connection too
  // pppd's log is the chosen source now and stores the whole connection: what was
  // counted of it here goes, unstored.
  bool leftToPppd = false;
};

// A link that is up, as the cursor keeps it.
struct LiveLink {
  std::string key;
  std::string activation;
  std::string counterSource;
  DateTime start;
  std::int64_t startSteady = 0;
  DateTime lastSeen;  // the last reading: where the connection ends if the recorder never sees it again
  std::int64_t lastSteady = 0;
  std::int64_t transmitted = 0;  // counted so far
  std::int64_t received = 0;
  std::optional<std::uint64_t> lastTransmitted{};  // the counters at the last reading
  std::optional<std::uint64_t> lastReceived{};
  bool pppdLogsIt = false;
  bool seen = false;  // read in this run (not kept)
  friend bool operator==(const LiveLink&, const LiveLink&) = default;
};

// A connection whose link went down.
struct EndedConnection {
  DateTime start;
  DateTime end;
  std::int64_t transmitted = 0;
  std::int64_t received = 0;
  bool pppdLogsIt = false;
  friend bool operator==(const EndedConnection&, const EndedConnection&) = default;
};

// Wall clock and steady clock disagree by more than this over a connection: the wall
// clock was set meanwhile, and the length is the steady clock's.
inline constexpr std::int64_t kClockStepSeconds = 120;

class LiveConnections {
 public:
  explicit LiveConnections(std::uint64_t maxBytesPerSecond = kMaxLinkBytesPerSecond)
      : maxBytesPerSecond_(maxBytesPerSecond) {}

  // The cursor as Save wrote it; an empty text is no link up. Nothing when damaged.
  static std::optional<LiveConnections> Load(std::string_view text,
                                             std::uint64_t maxBytesPerSecond = kMaxLinkBytesPerSecond);
  std::string Save() const;

  // A run of the recorder begins on the boot bootId: the links a run of another boot
  // left up ended when it last read them.
  void BeginRun(const std::string& bootId);
  // The links up now. allKnown says up lists every counted link (the network's daemon
  // answered); then every other link went down, now or, when this run never saw it,
  // at its last reading before.
  void Update(const std::vector<LinkReading>& up, bool allKnown, Moment now);

  // The connections ended since the last call, as events in the session log's format.
  void TakeEvents(std::vector<LogEvent>& events);
  // What was odd in the readings, for the system journal.
  std::vector<std::string> TakeNotes();

  const std::vector<LiveLink>& Open() const { return open_; }
  const std::vector<EndedConnection>& Ended() const { return ended_; }
  const std::string& Boot() const { return boot_; }

 private:
  void Start(const LinkReading& reading, Moment now);
  void Begin(LiveLink& link, const LinkReading& reading, Moment now);
  void Advance(LiveLink& link, const LinkReading& reading, Moment now);
  void End(const LiveLink& link, DateTime end, std::int64_t endSteady);
  void Note(const LiveLink& link, const std::string& text);

  std::uint64_t maxBytesPerSecond_;
  std::string boot_;
  std::vector<LiveLink> open_;
  std::vector<EndedConnection> ended_;
  std::vector<std::string> notes_;
};

// The events that store a connection: its start, its counts, its end.
void AppendConnectionEvents(const EndedConnection& connection, std::vector<LogEvent>& events);
