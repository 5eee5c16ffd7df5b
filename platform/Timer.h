#pragma once
// A window timer; its owner is told when it fires.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int milliseconds) = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};
