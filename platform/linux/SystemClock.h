#pragma once
#include "platform/Clock.h"

// The machine's clock in its local time zone.
class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};
