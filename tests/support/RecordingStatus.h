#pragma once
// A status bar view that keeps what it was shown, in order.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/StatusView.h"

class RecordingStatus final : public StatusView {
 public:
  struct Bar {
    std::int32_t min, max, value;
  };
  void ShowProgress(std::int32_t min, std::int32_t max, std::int32_t value) override {
    bars.push_back({min, max, value});
  }
  void ShowStatusText(const std::string& text) override { texts.push_back(text); }
  void Clear() {
    bars.clear();
    texts.clear();
  }
  std::size_t Shown() const { return bars.size() + texts.size(); }

  std::vector<Bar> bars;
  std::vector<std::string> texts;
};
