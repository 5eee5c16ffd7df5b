#pragma once
// The date and time of the wall clock, replaceable so that tests can choose "now".
#include "types/DateTime.h"

class Clock {
 public:
  virtual ~Clock() = default;
  // Local time, whole seconds.
  virtual DateTime Now() const = 0;
};

// A clock that shows the time it is set to.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime now = DateTime{}) : now(now) {}
  DateTime Now() const override { return now; }
  DateTime now;
};
