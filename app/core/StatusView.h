#pragma once
// Where the main window's status bar shows what the model tells it: a progress bar
// and a message. The Qt window implements it; tests record it.
#include <cstdint>
#include <string>

class StatusView {
 public:
  virtual ~StatusView() = default;
  // The bar's range and its value, already inside the range; value == min is empty.
  virtual void ShowProgress(std::int32_t min, std::int32_t max, std::int32_t value) = 0;
  virtual void ShowStatusText(const std::string& text) = 0;
};
