#pragma once

#include <cstdint>

#include "LineSink.h"

namespace pppsim {

enum class Dialect { Win95 = 1, Win98 = 2 };

struct SimSettings {
  Dialect dialect = Dialect::Win95;
  std::uint64_t maxConnections = 0;  // 0: unlimited
  std::uint64_t maxLines = 0;        // 0: unlimited
  std::int64_t firstDay = 0;         // days since 1970-01-01, inclusive
  std::int64_t lastDay = 0;          // inclusive
  std::uint64_t seed = 1;
};

struct SimResult {
  std::uint64_t connections = 0;
  std::uint64_t lines = 0;
  bool compressed = false;  // range too short: time spans were shrunk to fit
};

// Writes simulated driver sessions, one open..close block per connection.
// At least one of maxConnections / maxLines must be non-zero.
SimResult GenerateLog(const SimSettings& settings, LineSink& sink);

}  // namespace pppsim
