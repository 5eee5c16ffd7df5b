#pragma once
// The main window's status bar: how far a long task has come, and a message.
#include <cstdint>
#include <string>

#include "app/core/StatusView.h"
#include "platform/Progress.h"

class StatusBar final : public Progress {
 public:
  // Attaches the view and shows it the state.
  void Attach(StatusView* view);

  std::int32_t Min() const { return min_; }
  std::int32_t Max() const override { return max_; }
  std::int32_t Value() const { return value_; }
  // Min and Max only store; Value clamps into the range and shows the bar.
  void SetMin(std::int32_t v) override { min_ = v; }
  void SetMax(std::int32_t v) override { max_ = v; }
  void SetValue(std::int32_t v) override;
  void SetText(std::string text) override;
  const std::string& Text() const { return text_; }

 private:
  StatusView* view_ = nullptr;
  std::int32_t value_ = 0;
  std::int32_t max_ = 0;
  std::int32_t min_ = 0;
  std::string text_;
};
