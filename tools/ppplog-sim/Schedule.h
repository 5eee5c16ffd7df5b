#pragma once

#include <cstdint>
#include <vector>

#include "Rng.h"

namespace pppsim {

constexpr std::int64_t kHundredthsPerDay = 8640000;

// Shape of one connection, decided before placement so the line count and
// time footprint are known up front.
struct Session {
  std::int64_t start = 0;     // hundredths since the first day's midnight
  std::int32_t setup = 0;     // log opened .. IPCP up
  std::int32_t online = 0;    // IPCP up .. IPCP down
  std::int32_t teardown = 0;  // IPCP down .. log closed
  std::uint8_t chatter = 0;   // unrecognised negotiation lines
  bool shutdownLine = false;
  bool typo = false;  // "Transmittted", as the real driver sometimes writes

  std::int64_t Footprint() const { return std::int64_t{setup} + online + teardown; }
  std::uint64_t LineCount() const { return 21u + chatter + (shutdownLine ? 1u : 0u); }
};

Session MakeSession(Rng& rng);

// Sorts start times into [0, span) so sessions never overlap, favouring
// day and evening hours. Returns true if spans had to be shrunk to fit.
bool PlaceSessions(std::vector<Session>& sessions, std::int64_t span, Rng& rng);

}  // namespace pppsim
