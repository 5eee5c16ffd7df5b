#pragma once
// How far a link's byte counter moved between two readings. Counters are not always
// steady: a device made anew, a modem reset or a resume starts them at zero again,
// and a damaged value may leap. What moved is counted only where the link could have
// carried it.
#include <cstdint>

// More than any link the recorder meets carries (10 Gbit/s); a jump beyond it is no traffic.
inline constexpr std::uint64_t kMaxLinkBytesPerSecond = 1'250'000'000;

enum class CounterChange {
  Steady,      // it went on from the last reading
  Restarted,   // it fell back and counts from zero again: what it shows now is added
  Implausible  // it moved more than the link could carry: nothing is added
};

struct CounterStep {
  std::uint64_t added = 0;
  CounterChange change = CounterChange::Steady;
  friend bool operator==(const CounterStep&, const CounterStep&) = default;
};

// The bytes between a reading of last and one of now, elapsedSeconds apart on a
// steady clock (a negative time counts as none; a second more is allowed, as readings
// are not taken at the exact instant the clock says). Either way the next step starts from now.
CounterStep AdvanceCounter(std::uint64_t last, std::uint64_t now, std::int64_t elapsedSeconds,
                           std::uint64_t maxBytesPerSecond = kMaxLinkBytesPerSecond);
