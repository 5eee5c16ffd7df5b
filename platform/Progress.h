#pragma once
// Where a long task (the old-log conversion, a printout) shows how far it has come
// and what it is doing; the main window's status bar is one.
#include <cstdint>
#include <string>

class Progress {
 public:
  virtual ~Progress() = default;
  virtual std::int32_t Max() const = 0;
  // Min and Max set the range the value moves in.
  virtual void SetMin(std::int32_t v) = 0;
  virtual void SetMax(std::int32_t v) = 0;
  virtual void SetValue(std::int32_t v) = 0;
  virtual void SetText(std::string text) = 0;
};
