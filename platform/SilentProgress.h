#pragma once
// Progress that nobody watches, for work run without a window (the report tool):
// it keeps the range, as a caller may read Max back, and shows nothing.
#include <cstdint>
#include <string>

#include "platform/Progress.h"

class SilentProgress final : public Progress {
 public:
  std::int32_t Max() const override { return max_; }
  void SetMin(std::int32_t) override {}
  void SetMax(std::int32_t v) override { max_ = v; }
  void SetValue(std::int32_t) override {}
  void SetText(std::string) override {}

 private:
  std::int32_t max_ = 0;
};
