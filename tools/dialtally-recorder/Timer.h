#pragma once
// A timer on the event loop. slack: how late it may fire, so that the system can run
// it together with other work and wake the machine less.
#include <systemd/sd-event.h>

#include <chrono>
#include <functional>

class Timer {
 public:
  Timer(sd_event* event, std::function<void()> fired);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Fires once after delay (again and again when repeating, until stopped).
  void Start(std::chrono::milliseconds delay, std::chrono::milliseconds slack, bool repeating = false);
  void Stop();
  bool Active() const { return active_; }

 private:
  static int OnTime(sd_event_source* source, std::uint64_t usec, void* self);
  void Arm(std::uint64_t fromUsec);

  sd_event* event_;
  std::function<void()> fired_;
  sd_event_source* source_ = nullptr;
  std::uint64_t delayUs_ = 0;
  std::uint64_t slackUs_ = 0;
  bool repeating_ = false;
  bool active_ = false;
};
