#pragma once
// What a page asks of the window it is on: a refresh of every page, and whether
// one is under way.
#include "app/core/RefreshMode.h"

class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual void RefreshLog(RefreshMode mode) = 0;
  virtual bool Refreshing() const = 0;
};
