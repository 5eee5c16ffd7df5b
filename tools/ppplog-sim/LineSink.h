#pragma once

#include <cstddef>

namespace pppsim {

// Destination for finished log lines (terminator included).
class LineSink {
 public:
  virtual ~LineSink() = default;
  virtual void Put(const char* data, std::size_t size) = 0;
};

}  // namespace pppsim
