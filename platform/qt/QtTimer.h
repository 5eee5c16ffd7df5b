#pragma once
#include <QTimer>
#include <functional>

#include "platform/Timer.h"

// A window timer that calls its handler each time it fires.
class QtTimer final : public Timer {
 public:
  explicit QtTimer(std::function<void()> onFire);
  void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }
  void Start() override { timer_.start(); }
  void Stop() override { timer_.stop(); }
  bool Active() const { return timer_.isActive(); }
  int Interval() const { return timer_.interval(); }

 private:
  QTimer timer_;
};
