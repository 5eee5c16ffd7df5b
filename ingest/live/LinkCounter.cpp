#include "ingest/live/LinkCounter.h"

#include <limits>

namespace {
// What the link could carry in that time, held at the largest count.
std::uint64_t Allowance(std::int64_t elapsedSeconds, std::uint64_t maxBytesPerSecond) {
  const std::uint64_t seconds = elapsedSeconds > 0 ? static_cast<std::uint64_t>(elapsedSeconds) : 0;
  std::uint64_t bytes = 0;
  if (seconds == std::numeric_limits<std::uint64_t>::max() ||
      __builtin_mul_overflow(seconds + 1, maxBytesPerSecond, &bytes))
    return std::numeric_limits<std::uint64_t>::max();
  return bytes;
}
}  // namespace

CounterStep AdvanceCounter(std::uint64_t last, std::uint64_t now, std::int64_t elapsedSeconds,
                           std::uint64_t maxBytesPerSecond) {
  const std::uint64_t allowance = Allowance(elapsedSeconds, maxBytesPerSecond);
  if (now >= last) {
    const std::uint64_t moved = now - last;
    if (moved <= allowance) return {moved, CounterChange::Steady};
    return {0, CounterChange::Implausible};
  }
  // Backwards: a counter made anew since. What it counted before the reset and after
  // the last reading is not known and is lost; what it counts since is added.
  if (now <= allowance) return {now, CounterChange::Restarted};
  return {0, CounterChange::Implausible};
}
